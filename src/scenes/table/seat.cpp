#include "scenes/table/seat.h"

#include "engine/net/network_animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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

// The parts of a seated puppet that no name plate may cover, as boxes in the picture: the face where a camera
// sees it, both hands and the revolver. The hands' are a little larger than the hands.
class Coverable : public Registered<Coverable> {
 public:
  explicit Coverable(const Puppet& puppet)
      : head_(puppet.headJoint),
        face_(puppet.headMesh),
        hands_{puppet.root->Require("HandL"), puppet.root->Require("HandR")},
        guns_(puppet.gun ? puppet.gun->parent() : nullptr),
        faceMeshes_{puppet.headMesh, puppet.headwearMesh} {}

  /// The middle of the skull, and whether the head is drawn.
  Vec3 HeadCentre() const { return head_->worldMatrix() * Vec4(kHeadCentre, 1); }
  bool HeadShows() const { return face_->activeInHierarchy(); }
  const Object& head() const { return *head_; }

  /// Adds their places in the picture of `camera`, in window pixels.
  void AddBoxes(const Camera& camera, std::vector<Box>& boxes) {
    // In the wrist's space, with the thumb to either side and the fingers stretched out.
    static constexpr Bounds kHand{{-0.12f, -0.06f, -0.05f}, {0.12f, 0.07f, 0.23f}};
    if (face_->activeInHierarchy()) {
      AddFace(camera, boxes);
    }
    for (const Handle<Object>& hand : hands_) {
      AddBox(camera, hand->worldMatrix(), kHand, boxes);
    }
    for (const MeshRenderer* gun : guns_ ? guns_->GetInTree<MeshRenderer>() : std::vector<MeshRenderer*>{}) {
      if (gun->enabled() && gun->object().activeInHierarchy() && gun->mesh()) {
        AddBox(camera, gun->object().worldMatrix(), gun->mesh()->bounds, boxes);
      }
    }
  }

 private:
  // The cheeks, eyes, nose, mouth and chin, with the beard and brows that the head wears, where they are
  // turned to the camera: from behind a head only the edge of a cheek shows, or nothing.
  void AddFace(const Camera& camera, std::vector<Box>& boxes) {
    const Vec3 eye = camera.object().worldPosition();
    Box box = kNone;
    for (std::size_t part = 0; part < faceMeshes_.size(); ++part) {
      const auto* renderer = faceMeshes_[part] ? faceMeshes_[part]->Get<MeshRenderer>() : nullptr;
      if (renderer == nullptr || !renderer->mesh()) {
        continue;
      }
      const Mesh& mesh = *renderer->mesh();
      FacePart& face = faceParts_[part];
      if (face.mesh != renderer->mesh().get()) {
        face = FindTheFace(*renderer);
      }
      for (const auto& [vertex, bone] : face.vertices) {
        const Mat4 move = renderer->bones[bone]->worldMatrix() * mesh.inverseBindMatrices[bone];
        const Vec3 point = move * Vec4(mesh.positions[vertex], 1);
        if (glm::dot(Vec3(move * Vec4(mesh.normals[vertex], 0)), eye - point) > 0) {
          Extend(camera, point, box);
        }
      }
    }
    if (!box.empty()) {
      boxes.push_back(box);
    }
  }

  // The vertices of a mesh that lie on the face, each with the bone that carries most of it.
  struct FacePart {
    const Mesh* mesh = nullptr;
    std::vector<std::pair<std::size_t, std::size_t>> vertices;
  };

  // In the head's space: from cheek to cheek, from under the chin, where a beard hangs, to the brow, and on
  // the front of the head.
  FacePart FindTheFace(const MeshRenderer& renderer) const {
    const Mesh& mesh = *renderer.mesh();
    FacePart face{.mesh = &mesh, .vertices = {}};
    const auto head = std::ranges::find(renderer.bones, head_);
    if (head == renderer.bones.end() || mesh.normals.size() != mesh.positions.size()) {
      return face;
    }
    const Mat4& toHead = mesh.inverseBindMatrices[static_cast<std::size_t>(head - renderer.bones.begin())];
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
      const Vec3 local = toHead * Vec4(mesh.positions[vertex], 1);
      if (std::abs(local.x) < 0.095f && local.y > -0.09f && local.y < 0.2f && local.z > 0.06f) {
        const Vec4 weights = mesh.weights[vertex];
        int heaviest = 0;
        for (int k = 1; k < 4; ++k) {
          heaviest = weights[k] > weights[heaviest] ? k : heaviest;
        }
        face.vertices.emplace_back(vertex, mesh.joints[vertex][heaviest]);
      }
    }
    return face;
  }

  static void Extend(const Camera& camera, Vec3 point, Box& box) {
    if (const std::optional<Vec2> seen = camera.WorldToScreen(point)) {
      box = {glm::min(box.min, *seen), glm::max(box.max, *seen)};
    }
  }

  static void AddBox(const Camera& camera, const Mat4& space, const Bounds& bounds, std::vector<Box>& boxes) {
    Box box = kNone;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      Extend(camera, space * Vec4(local, 1), box);
    }
    if (!box.empty()) {
      boxes.push_back(box);
    }
  }

  // In the head's space.
  static constexpr Vec3 kHeadCentre{0, 0.12f, 0.02f};
  static constexpr Box kNone{Vec2(std::numeric_limits<float>::max()),
                             Vec2(std::numeric_limits<float>::lowest())};

  Handle<Object> head_;
  Handle<Object> face_;
  std::array<Handle<Object>, 2> hands_;
  Handle<Object> guns_;
  std::array<Handle<Object>, 2> faceMeshes_;
  std::array<FacePart, 2> faceParts_;
};

// A spectator's camera looks down past two near seats at the two beyond them, whose heads show not far above
// the near ones. A plate a head's height up would float beside a puppet beyond, so the plate comes straight
// down the picture to a short way above the eyes, which for a near seat is on its own hat. From there it
// rises, or steps aside, to the nearest place where it covers no face, hand or revolver of any seat.
class OverOwnHead {
 public:
  explicit OverOwnHead(const Puppet& puppet) : eye_(puppet.eye), head_(puppet.headJoint) {}

  Vec3 operator()(const Object& plate) {
    constexpr Vec3 kOverHead{0, -0.02f, 0.06f};
    constexpr float kMostAboveEyes = 100;  // in the plates' own units, which keep their size on screen
    const Camera* camera = Camera::Main(plate.engine());
    const Object* marker = plate.parent();
    if (camera == nullptr || marker == nullptr) {
      return kOverHead;
    }
    const Vec3 over = marker->worldMatrix() * Vec4(kOverHead, 1);
    const std::optional<Vec2> from = camera->WorldToScreen(eye_->worldPosition());
    const std::optional<Vec2> to = camera->WorldToScreen(over);
    if (!from || !to) {
      return kOverHead;
    }
    const Resolution window = plate.engine().Service<Screen>().window;
    const float scale = CanvasScale(window);
    const Vec2 start{to->x, std::max(to->y, from->y - kMostAboveEyes * scale)};
    const Vec2 moved = start + Clearing(*camera, window, start) - *to;  // in pixels, y down
    if (moved == Vec2(0)) {
      return kOverHead;
    }
    // Across and down the picture at the same depth, so that the plate keeps its size.
    const Mat4 toClip = camera->ProjectionMatrix() * camera->ViewMatrix();
    Vec4 clip = toClip * Vec4(over, 1);
    clip.x += 2 * moved.x / (camera->viewport.width * static_cast<float>(window.width)) * clip.w;
    clip.y -= 2 * moved.y / (camera->viewport.height * static_cast<float>(window.height)) * clip.w;
    const Vec4 there = glm::inverse(toClip) * clip;
    return glm::inverse(marker->worldMatrix()) * Vec4(Vec3(there) / there.w, 1);
  }

 private:
  // The shortest move, up or to a side, that leaves the plate with its ring, its arrow and the tag under it
  // clear of every seat's face, hands and revolver; none when there is no such place near. A move that still
  // clears is kept, so that the plate does not wander as the puppets stir.
  Vec2 Clearing(const Camera& camera, Resolution window, Vec2 start) {
    static constexpr Box kPlate{{-111, -62}, {111, 51}};  // in units, round the plate's centre, y down
    constexpr float kStep = 8;
    constexpr int kStepsUp = 20;
    constexpr int kStepsAside = 18;
    constexpr float kHeadroom = 58;  // a plate closer to the top than this is pulled down into view
    constexpr float kNearerBy = 0.85f;
    constexpr float kHeadRadius = 0.13f;  // in metres
    const float scale = CanvasScale(window);
    std::vector<Box> parts;
    Vec2 head = start;
    float headWidth = 0;       // half of it, in pixels
    std::vector<Vec2> others;  // the other heads
    for (Coverable* seat : Registry<Coverable>::Of(camera.engine()).all()) {
      seat->AddBoxes(camera, parts);
      const Vec3 centre = seat->HeadCentre();
      const std::optional<Vec2> seen = seat->HeadShows() ? camera.WorldToScreen(centre) : std::nullopt;
      if (&seat->head() == head_.Get()) {
        const Vec3 aside = camera.object().worldRotation() * Vec3(kHeadRadius, 0, 0);
        const std::optional<Vec2> edge = camera.WorldToScreen(centre + aside);
        head = seen.value_or(start);
        headWidth = seen && edge ? glm::distance(*seen, *edge) : 0;
      } else if (seen) {
        others.push_back(*seen);
      }
    }
    // Read as the plate of the nearest head, with a margin for the hats that the middle of a skull leaves
    // out.
    const auto ownest = [&](Vec2 centre) {
      return std::ranges::all_of(others, [&](Vec2 other) {
        return glm::distance(centre, head) < kNearerBy * glm::distance(centre, other);
      });
    };
    // Where the plate is drawn after a move: one that would come too near the top is pulled down into view.
    const auto drawnAt = [&](Vec2 move) {
      const Vec2 centre = start + move * scale;
      return Vec2(centre.x, std::max(centre.y, kHeadroom * scale));
    };
    const auto clear = [&](Vec2 move) {
      const Vec2 centre = drawnAt(move);
      const Box box{centre + kPlate.min * scale, centre + kPlate.max * scale};
      return std::abs(centre.x - head.x) <= kPlate.max.x * scale + headWidth / 2 && ownest(centre) &&
             box.min.x >= 0 && box.max.x <= static_cast<float>(window.width) &&
             std::ranges::none_of(parts, [&](const Box& part) { return !part.Intersection(box).empty(); });
    };
    if (std::exchange(camera_, &camera) == &camera && clear(kept_)) {
      return kept_ * scale;
    }
    std::optional<Vec2> best;
    for (int up = 0; up <= kStepsUp; ++up) {
      for (int aside = -kStepsAside; aside <= kStepsAside; ++aside) {
        const Vec2 move = Vec2(static_cast<float>(aside), -static_cast<float>(up)) * kStep;
        if ((!best || std::abs(move.x) + std::abs(move.y) < std::abs(best->x) + std::abs(best->y)) &&
            clear(move)) {
          best = move;
        }
      }
    }
    kept_ = best.value_or(Vec2(0));
    return kept_ * scale;
  }

  Handle<Object> eye_;
  Handle<Object> head_;
  const Camera* camera_ = nullptr;  // the one that the move was found for
  Vec2 kept_{0};                    // in units
};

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
  root.Add<Coverable>(puppet);
  Object& overhead = AddWorldCanvas(*puppet.plate, "Overhead", {0, 0, 0});
  // From a seat a plate reads best pulled in over the table; a spectator would see it over another's face.
  PoseWhenDrawn(overhead, [over = OverOwnHead(puppet)](Object& self) mutable {
    self.SetLocalPosition(IsSpectating() ? over(self) : Vec3(0, -0.05f, 0.26f));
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
