#include "scenes/table/seat.h"

#include "engine/net/network_animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "game/frontend/progression/levels.h"
#include "game/table/effects/char_skin.h"
#include "game/table/effects/face_animator.h"
#include "game/table/effects/mesh_fix.h"
#include "scenes/table/table.h"

namespace quibbet::scenes {
namespace {

const Place kUnderPlate = At(anchor::kBottom, {0, -26}, {104, 30});

// The neighbours sit so close that a plate over their hats would leave the picture, so it is pulled back in.
// One that is far out, or among the buttons at the left edge, fades instead of landing on a face.
class KeepInView : public Widget {
  void Present(Presentation& presentation) override {
    constexpr float kHeadroom = 58;
    // A spectator looks down on the table, and sees the far heads near the top of the picture.
    const float longestPull = IsSpectating() ? 240 : 70;
    constexpr float kClearOfButtons = 190;
    constexpr float kHalfPlate = 104;
    constexpr float kFadeOver = 30;
    const std::optional<Frame> frame = FrameOf(object());
    if (!frame) {
      return;
    }
    const Vec2 at = frame->screenCenter() / frame->scale();
    const float width = static_cast<float>(engine().Service<Screen>().window.width) / frame->scale();
    const float pull = std::max(0.0f, kHeadroom - at.y);
    const float excess = std::max({pull - longestPull, kClearOfButtons - at.x, at.x + kHalfPlate - width});
    presentation.offset.y -= pull;
    presentation.alpha *= 1 - std::clamp(excess / kFadeOver, 0.0f, 1.0f);
  }
};

// A spectator's camera looks down past two near seats at the two beyond them, whose heads show not far above
// the near ones. A plate a head's height up would float beside a puppet beyond, so the plate comes straight
// down the picture to a short way above the eyes, which for a near seat is on its own hat.
Vec3 OverOwnHead(const Object& plate, const Object& eye) {
  constexpr Vec3 kOverHead{0, -0.02f, 0.06f};
  constexpr float kMostAboveEyes = 100;  // in the plates' own units, which keep their size on screen
  const Camera* camera = Camera::Main(plate.engine());
  const Object* marker = plate.parent();
  if (camera == nullptr || marker == nullptr) {
    return kOverHead;
  }
  const Vec3 over = marker->worldMatrix() * Vec4(kOverHead, 1);
  const std::optional<Vec2> from = camera->WorldToScreen(eye.worldPosition());
  const std::optional<Vec2> to = camera->WorldToScreen(over);
  const Resolution window = plate.engine().Service<Screen>().window;
  const float lower =
      from && to ? from->y - kMostAboveEyes * CanvasScale(window) - to->y : 0;  // in pixels, down
  if (lower <= 0) {
    return kOverHead;
  }
  // Down the picture at the same depth, so that the plate keeps its place across.
  const Mat4 toClip = camera->ProjectionMatrix() * camera->ViewMatrix();
  Vec4 clip = toClip * Vec4(over, 1);
  clip.y -= 2 * lower / (camera->viewport.height * static_cast<float>(window.height)) * clip.w;
  const Vec4 there = glm::inverse(toClip) * clip;
  return glm::inverse(marker->worldMatrix()) * Vec4(Vec3(there) / there.w, 1);
}

// A prop at a bot's head is placed for a head that faces ahead, so the bot's glances wait while one is there:
// else the revolver would stay at the temple that the head has turned away from.
void HoldTheHeadForProps(const Puppet& puppet, const PlayerStats& stats) {
  static constexpr std::string_view kPropAtHead[] = {"Roulet", "Relief", "Dead", "Drink"};
  constexpr float kTurnsBackIn = 0.25f;  // seconds
  PoseWhenDrawn(*puppet.headPivot, [body = puppet.animator, &stats, hold = 0.0f](Object& pivot) mutable {
    const bool held =
        stats.isAI && std::ranges::find(kPropAtHead, body->CurrentState()) != std::end(kPropAtHead);
    const float step = pivot.engine().clock().delta() / kTurnsBackIn;
    hold = std::clamp(hold + (held ? step : -step), 0.0f, 1.0f);
    if (hold > 0) {
      pivot.SetLocalRotation(
          glm::slerp(pivot.localRotation(), Quat(1, 0, 0, 0), glm::smoothstep(0.0f, 1.0f, hold)));
    }
  });
}

Object& AddNamePlate(Object& overhead, PlayerStats& stats) {
  Object& plate = AddPanel(overhead, "Plate", Sized(208, 46), Art("name_plate"));
  stats.NameText = AddLabel(plate, "Name", Fill({14, 0, 14, 2}), "", Strong(23).OneLine());
  for (int level = 0; level < kLevelCount; ++level) {
    stats.NameText->sprites.push_back(Art(fmt::format("emblem_{}", level)));
  }
  DimUnless(stats.NameText->object(), [&stats] { return !stats.Dead; });
  Object& out = AddPanel(plate, "Out", kUnderPlate, Art("pill"), palette::kVeil);
  AddPicture(out, "Skull", Fill(2), Icon("skull"), palette::kAlarm);
  ShowIf(out, [&stats] { return stats.Dead.value(); });
  return plate;
}

// It sits behind the head and only turns with it: swinging round the neck would make the room lurch.
Object& AddFirstPersonCamera(const Puppet& puppet) {
  Object& view = Hidden(puppet.eye->CreateChild("FirstPerson"));
  auto& camera = view.Add<Camera>();
  camera.priority = kSeatViewPriority;
  camera.fieldOfView = 58;
  PoseWhenDrawn(view, [pivot = puppet.headPivot](Object& self) {
    const Vec3 look = glm::radians(pivot->localEuler());
    const Vec3 up = glm::inverse(self.parent()->worldRotation()) * Vec3(0, 1, 0);
    self.SetLocalRotation(glm::angleAxis(look.x, up) * glm::angleAxis(look.z, Vec3(1, 0, 0)));
  });
  return view;
}

void AddFace(const Seat& seat) {
  auto& face = seat.root.Add<FaceAnimator>();
  face.source = seat.speech;
  face.Mouth = seat.puppet.jaw;
  face.MaxScale = 18;
  face.Sensivity = 7;
}

PictureRef Texture(std::string_view name) {
  return Art(fmt::format("textures/{}.svg", name)).picture;
}

Object& AddMuzzleEffect(Object& muzzle) {
  Object& effect = Hidden(muzzle.CreateChild("FireFx"));
  effect.Add<ParticleSystem>(ParticleSettings{.picture = Texture("flash"),
                                              .additive = true,
                                              .playOnEnable = true,
                                              .burst = 3,
                                              .lifetime = {0.1f, 0.2f},
                                              .speed = {0, 0.5f},
                                              .startSize = 0.42f,
                                              .endSize = 0.2f,
                                              .startColor = {1, 0.9f, 0.6f},
                                              .endColor = {1, 0.5f, 0.1f, 0}});
  effect.Add<ParticleSystem>(ParticleSettings{.picture = Texture("smoke"),
                                              .playOnEnable = true,
                                              .duration = 1.2f,
                                              .burst = 5,
                                              .rate = 5,
                                              .lifetime = {1, 2},
                                              .speed = {0.1f, 0.5f},
                                              .spread = 60,
                                              .gravity = {0, 0.3f, 0},
                                              .drag = 2.5f,
                                              .startSize = 0.07f,
                                              .endSize = 0.26f,
                                              .startColor = {0.85f, 0.82f, 0.8f, 0.55f},
                                              .endColor = {0.6f, 0.6f, 0.65f, 0}});
  effect.Add<ParticleSystem>(ParticleSettings{.picture = Texture("spark"),
                                              .additive = true,
                                              .playOnEnable = true,
                                              .burst = 16,
                                              .lifetime = {0.3f, 0.7f},
                                              .speed = {1, 2.6f},
                                              .spread = 55,
                                              .gravity = {0, -5, 0},
                                              .startSize = 0.05f,
                                              .endSize = 0.02f,
                                              .startColor = palette::kGold,
                                              .endColor = {1, 0.3f, 0.1f, 0}});
  return effect;
}

}  // namespace

AudioClipRef Voice::Line(std::string_view name) const {
  return Sound(fmt::format("voice/{}/{}", kPuppetIds.at(skin), name));
}

std::vector<AudioClipRef> Voice::Lines(std::string_view name, int count) const {
  std::vector<AudioClipRef> lines;
  for (int number = 1; number <= count; ++number) {
    lines.push_back(Line(fmt::format("{}_{}", name, number)));
  }
  return lines;
}

Seat BuildSeat(Object& root, int skin, PuppetRole role) {
  root.SetTag(std::string(kPlayerTag));
  auto& stats = root.Add<PlayerStats>();
  AudioSource& speech = AddSound(root, {}, AudioGroup::Dialogue);
  speech.positional = true;

  const Puppet puppet = BuildPuppet(root, skin, role);
  Object& overhead = AddWorldCanvas(*puppet.plate, "Overhead", {0, 0, 0});
  // From a seat a plate reads best pulled in over the table; a spectator would see it over another's face.
  PoseWhenDrawn(overhead, [eye = puppet.eye](Object& self) {
    self.SetLocalPosition(IsSpectating() ? OverOwnHead(self, *eye) : Vec3(0, -0.05f, 0.26f));
  });
  overhead.Add<KeepInView>();
  return {root, puppet, stats, {skin}, speech, overhead, AddNamePlate(overhead, stats)};
}

void WireCharacter(const Seat& seat, CharController& character) {
  const Puppet& puppet = seat.puppet;
  character.playerStats = seat.stats;
  character.animator = puppet.animator;
  character.HeadPivot = puppet.headPivot;
  character.HeadMeshes = {puppet.headMesh, puppet.eyesMesh};
  character.VRCamera = AddFirstPersonCamera(puppet);
  character.randomclips = seat.voice.Lines("taunt", 4);
  character.MinX = -45;
  character.MaxX = 45;
  character.MinY = -18;
  character.MaxY = 24;

  // Every peer fires the triggers for itself.
  seat.root.Add<NetworkAnimator>(*puppet.animator).repeatsTriggers = false;
  // Every winner cheers, whatever its table does about it.
  seat.stats.Winner.changed.Add(
      character, [body = puppet.animator](bool, bool won, bool) { body->SetBool("Winner", won); });
  AddFace(seat);
  HoldTheHeadForProps(puppet, seat.stats);
  puppet.bodyMesh->Add<MeshFix>();

  auto& parts = puppet.root->Add<CharSkin>();
  parts.Camera = character.VRCamera;
  parts.HeadPivot = puppet.headPivot;
  parts.HeadMesh = puppet.headMesh;
  parts.HeadMesh2 = puppet.eyesMesh;
  parts.Mouth = puppet.jaw;
  parts.gunanimator = puppet.gunAnimator;
}

AudioSource& AddSeatSound(const Seat& seat, AudioGroup group) {
  AudioSource& source = AddSound(*seat.puppet.root, {}, group);
  source.positional = true;
  return source;
}

Object& AddPlateTag(const Seat& seat, std::string name, bool outlivesSeat) {
  Object& tag = AddPanel(seat.plate, std::move(name), kUnderPlate, Art("pill"), palette::kVeil);
  if (!outlivesSeat) {
    ShowIf(tag, [&stats = seat.stats] { return !stats.Dead; });
    return tag;
  }
  // At a death the skull comes under the plate as well, and the two stand side by side.
  const auto moveAside = [&stats = seat.stats](Object& pill, float side) {
    RestyleWhenDrawn(
        pill, [&stats, aside = side * (kUnderPlate.size.x / 2 + 2), &rect = *pill.Get<RectTransform>()] {
          rect.anchoredPosition.x = stats.Dead ? aside : 0;
        });
  };
  moveAside(tag, 1);
  moveAside(seat.plate.Require("Out"), -1);
  return tag;
}

Object& AddTurnMarker(const Seat& seat) {
  Object& marker = Hidden(AddGroup(seat.overhead, "TurnMarker", Sized(208, 46)));
  // The ring frames the name plate, so it goes with the plate: at the end no empty frame stays over the
  // winner.
  Object& ring = AddPanel(marker, "Ring", Fill(-7), Art("focus"), palette::kGold);
  ShowIf(ring, [&plate = seat.plate] { return plate.active(); });
  AddPicture(marker, "Arrow", At(anchor::kTop, {0, 34}, Vec2(40)), Art("turn_marker"))
      .object()
      .Add<Pulse>(0, 4, 0.9f);

  return marker;
}

Revolver& AddRevolver(const Seat& seat) {
  auto& revolver = seat.root.Add<Revolver>();
  revolver.Gun = seat.puppet.gun;
  revolver.FireFx = AddMuzzleEffect(*seat.puppet.muzzle);
  revolver.audioSource = AddSeatSound(seat);
  revolver.FireSource = AddSeatSound(seat);
  revolver.fireclip = Sound("sfx/gun_fire");
  revolver.emptyclip = Sound("sfx/gun_empty");
  revolver.Lockclip = Sound("sfx/gun_cock");
  revolver.ReloadClip = Sound("sfx/gun_reload");
  revolver.DropClip = Sound("sfx/gun_drop");
  return revolver;
}

}  // namespace quibbet::scenes
