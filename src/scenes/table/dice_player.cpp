#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/table/effects/material_blend.h"
#include "game/tables/dice/dice_game_play.h"
#include "scenes/table/dice_table.h"
#include "scenes/table/seat.h"

namespace quibbet::scenes {
namespace {

struct FaceRow {
  Object& root;
  std::vector<Handle<Image>> faces;
};

// Keeps the row just beyond the dice as the viewer sees them, so that it never hides the dice that it reads:
// above the far edge of their spot, which is the highest of them on the screen from any seat or mark.
void StandBeyondTheDice(Object& row) {
  constexpr float kSpotRadius = 0.09f;  // the dice lie within this of the socket
  constexpr float kOverTheDice = 0.05f;
  PoseWhenDrawn(row, [](Object& self) {
    const Object& socket = *self.parent();
    const Vec3 centre = socket.worldPosition();
    const Camera* camera = Camera::Main(self.engine());
    Vec3 away = camera != nullptr ? centre - camera->object().worldPosition() : Vec3(0, 0, 1);
    away.y = 0;
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : Vec3(0, 0, 1);
    const Vec3 spot = centre + away * kSpotRadius + Vec3(0, kOverTheDice, 0);
    self.SetLocalPosition(Vec3(glm::inverse(socket.worldMatrix()) * Vec4(spot, 1)));
  });
}

// The dice themselves are too small to read across the table.
FaceRow AddFaceRow(const Seat& seat, std::string name) {
  constexpr float kFace = 40;
  FaceRow row{AddWorldCanvas(*seat.puppet.diceParent->parent(), std::move(name), {0, 0.02f, 0})};
  StandBeyondTheDice(row.root);
  Object& panel = AddRow(row.root, "Row", At(anchor::kBottom, {0, 4}, {5 * kFace + 32, kFace + 16}), 4);
  panel.Add<Image>(Art("panel_dark"));
  for (int i = 0; i < kDicePerSeat; ++i) {
    row.faces.emplace_back(AddPicture(panel, "Face", Sized(kFace, kFace), Art("die_1")));
  }
  return row;
}

// At a reveal, the dice that count stand out. The others are shaded rather than faded, so that their pips
// keep their contrast and can still be read.
void DimUncounted(const FaceRow& row, DiceGamePlay& player) {
  static constexpr Color kShaded{0.6f, 0.58f, 0.56f};
  for (int i = 0; i < kDicePerSeat; ++i) {
    RestyleWhenDrawn(row.faces[i]->object(), [&player, face = row.faces[i], die = player.dicerenders[i]] {
      const Manager* manager = Manager::Instance();
      const bool counted = !player.playerStats->Show || manager == nullptr || !manager->DiceGame ||
                           die->Face == manager->DiceGame->LastDice;
      face->color = counted ? Color() : kShaded;
    });
  }
}

void AddDice(const Seat& seat, DiceGamePlay& player) {
  const FaceRow row = AddFaceRow(seat, "ZarText");
  player.ZarText = Hidden(row.root);
  player.Zarlar = seat.puppet.diceParent;
  for (int i = 0; i < kDicePerSeat; ++i) {
    auto& die = seat.puppet.dice[i]->Add<Dice>();
    die.dice = row.faces[i];
    die.DiceIcons = DieIcons();
    player.dicerenders.emplace_back(die);
  }
  DimUncounted(row, player);

  // ZarText shows a reveal only on peers that do not own the seat, and offline one peer owns all four.
  const FaceRow ownRow = AddFaceRow(seat, "OwnReveal");
  DimUncounted(ownRow, player);
  ShowIf(ownRow.root, [&player, from = row.faces, to = ownRow.faces] {
    for (int i = 0; i < kDicePerSeat; ++i) {
      to[i]->sprite = from[i]->sprite;
    }
    return player.playerStats->Show && !player.ZarText->active();
  });
}

// The poison changes the paint in one frame; the colour then creeps over the face rather than blinking on.
void CreepOver(DiceGamePlay& player, const std::shared_ptr<Material>& paint,
               const std::shared_ptr<Material>& eyes) {
  constexpr float kCreepSeconds = 0.8f;
  PoseWhenDrawn(player.Kafa->object(), [&player, paint, eyes, paintTint = paint->tint.a,
                                        eyeTint = eyes->tint.a, since = -1.0](Object& self) mutable {
    if (player.Kafa->material() != paint) {
      since = -1;
      return;
    }
    const double now = self.engine().clock().now();
    since = since < 0 ? now : since;
    const float share = glm::smoothstep(0.0f, kCreepSeconds, static_cast<float>(now - since));
    paint->tint.a = paintTint * share;
    eyes->tint.a = eyeTint * share;
  });
}

// The poison's blend starts as the seat lifts the bottle, on every peer, since each raises "Drink" for
// itself.
void BlendAtTheDrink(Animator& body, MaterialBlend& blend) {
  constexpr AnimatorName kDrink = "Drink";
  const auto& parameters = body.controller()->parameters();
  const auto drink = std::ranges::find(parameters, kDrink.hash, &AnimatorController::Parameter::hash);
  body.parameterChanged.Add(blend, [&blend, index = drink - parameters.begin()](int changed, int value) {
    if (changed == index && value != 0) {
      blend.Poison();
    }
  });
}

void AddPoison(const Seat& seat, DiceGamePlay& player) {
  constexpr Color kSickly{0.6f, 0.95f, 0.4f};
  const auto poisoned = [](const MeshRenderer& renderer, Color tint) {
    auto material = std::make_shared<Material>(*renderer.material());
    material->tint = tint;
    return material;
  };
  player.Zehir1 = seat.puppet.bottles[0];
  player.Zehir2 = seat.puppet.bottles[1];
  player.Kafa = seat.puppet.headMesh->Get<MeshRenderer>();
  player.Goz = seat.puppet.eyesMesh->Get<MeshRenderer>();
  const auto paint = poisoned(*player.Kafa, kSickly.WithAlpha(0.6f));
  player.zehirlikafa = paint;
  const auto eyes = poisoned(*player.Goz, {0.95f, 0.95f, 0.2f, 0.7f});
  player.zehirligöz = eyes;
  CreepOver(player, paint, eyes);
  player.PosionBlend = seat.root.Add<MaterialBlend>();
  player.PosionBlend->blendingMat = paint;
  BlendAtTheDrink(*seat.puppet.animator, *player.PosionBlend);

  Object& fumes = seat.puppet.headJoint->CreateChild("Fumes");
  fumes.Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                             .loop = true,
                                             .burst = 10,
                                             .rate = 3,
                                             .lifetime = {1.2f, 2},
                                             .speed = {0.02f, 0.1f},
                                             .spread = 180,
                                             .box = Vec3(0.3f),
                                             .gravity = {0, 0.18f, 0},
                                             .startSize = 0.03f,
                                             .endSize = 0.07f,
                                             .startColor = kSickly.WithAlpha(0.8f),
                                             .endColor = kSickly.WithAlpha(0),
                                             .fadeIn = 0.2f});
  SwitchBy(fumes, [&player] {
    return player.Kafa->material() == player.zehirlikafa && player.Kafa->object().active();
  });
}

void GiveVoice(const Seat& seat, DiceGamePlay& player) {
  player.voicesource = seat.speech;
  player.SayiClips = seat.voice.Lines("count", kBidCeiling);
  player.ZarClips = seat.voice.Lines("face", kFaces);
  player.Liar = seat.voice.Line("liar");
  player.LaughSfx = seat.voice.Line("laugh");

  player.voicesource2 = AddSeatSound(seat);
  player.Shakesfx = Sound("sfx/cup_shake");
  player.CupOpen = Sound("sfx/cup_open");
  player.CupClose = Sound("sfx/cup_close");
  player.LiarEffect = Sound("sfx/liar");
  player.DrinkEffect = Sound("sfx/drink");
}

}  // namespace

void BuildDicePlayer(Object& root, int skin) {
  const Seat seat = BuildSeat(root, skin, PuppetRole::Dice);
  auto& player = root.Add<DiceGamePlay>();
  WireCharacter(seat, player);
  GiveVoice(seat, player);
  AddDice(seat, player);
  AddPoison(seat, player);

  player.ZarKafaSprite = AddTurnMarker(seat);
  AddLives(AddPlateTag(seat, "LivesLeft"), Fill(), 24,
           [&stats = seat.stats] { return stats.Health.value(); });
}

}  // namespace quibbet::scenes
