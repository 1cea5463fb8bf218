/*
 * Seats three puppets at the menu's table, gives each a fan of cards and a wandering gaze, and
 * lays a fourth hand before the empty stool. SeatRegulars works through the table of regulars, and
 * each head then runs its own endless routine of turning and pausing.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "scenes/kit/theme.h"
#include "scenes/menu/panels.h"
#include "scenes/puppet/puppet.h"

namespace quibbet::scenes {
namespace {

constexpr float kTableHeight = 0.782f;
constexpr float kGlanceTime = 0.7f;
constexpr float kShortestGaze = 1.5f;
constexpr float kLongestGaze = 4;
// To either side: a yaw of 46 gives glances between 28 and 64.
constexpr float kGlanceSpread = 18;  // degrees

struct Regular {
  std::string_view seat;
  int skin;
  float yawToPlayer;
  Vec3 fanTurn;  // degrees, so that the cards in the raised hand show their faces to the menu's camera
};
const Regular kRegulars[] = {{"Seat1", 1, 46, {}}, {"Seat2", 0, 0, {}}, {"Seat3", 2, -52, {0, -50, 0}}};
// Used for the puppets' fans and for the hand on the table. A puppet must not have more card
// holders than there are names here, since they are matched by index.
constexpr std::string_view kHand[] = {"card_king", "card_ace", "card_joker", "card_queen", "card_ace"};

// Lets a head wander about the direction of the player.
class Glances : public Component {
 public:
  explicit Glances(float yaw) : yaw_(yaw) {}

 private:
  void OnEnable() override { Start(Wander()); }

  Routine Wander() {
    // The first turn starts from 0, straight ahead. After that each turn starts where the last one
    // ended, so the head does not jump.
    for (float from = 0;;) {
      const float to = yaw_ + random().Range(-kGlanceSpread, kGlanceSpread);
      co_await Turn(from, to);
      from = to;
      co_await Seconds{random().Range(kShortestGaze, kLongestGaze)};
    }
  }

  Routine Turn(float from, float to) {
    return Tween(kGlanceTime, Ease::InOutSine, [this, from, to](float progress) {
      object().SetLocalEuler({glm::mix(from, to, progress), 0, 0});
    });
  }

  float yaw_;
};

Object& AddCardSide(Object& parent, std::string_view art, Vec3 angles) {
  AssetLibrary& assets = parent.engine().assets();
  // Mesh and material are made under a name, so cards share one quad, and cards with the same
  // picture share one material.
  const MeshRef quad = assets.Make<Mesh>("menu/card", [] { return Mesh::Quad({0.1f, 0.145f}); });
  const MaterialRef print = assets.Make<Material>(
      art, [art] { return Material{.texture = Art(art).picture, .blend = Blend::Cutout}; });
  Object& side = parent.CreateChild("CardSide");
  side.SetLocalEuler(angles);
  side.Add<MeshRenderer>(quad, print);
  return side;
}

// The player's own hand lies waiting, spread out before the empty stool.
void LayHand(Object& room) {
  // Place runs from -2 to 2 and the middle card is 0. The first card lies at x = -0.15, turned by
  // 26 degrees and at z = 0.456; the last mirrors it at x = 0.15 and -26 degrees. Each lies 0.001
  // higher than the one before, so that overlapping cards do not flicker through each other.
  for (float place = -2; const std::string_view art : kHand) {
    AddCardSide(room, art, {-90, place * -13, 0})
        .SetLocalPosition(
            {place * 0.075f, kTableHeight + (place + 2) * 0.001f, 0.42f + place * place * 0.009f});
    ++place;
  }
}

}  // namespace

void SeatRegulars(const Tavern& tavern) {
  for (const Regular& regular : kRegulars) {
    const Puppet puppet = BuildPuppet(tavern.Mark(regular.seat), regular.skin, PuppetRole::Cards);
    puppet.animator->SetBool("HaveCard", true);
    puppet.headPivot->Add<Glances>(regular.yawToPlayer);
    puppet.cardsParent->SetLocalEuler(regular.fanTurn);
    for (std::size_t i = 0; i < puppet.cards.size(); ++i) {
      AddCardSide(*puppet.cards[i], kHand[i], {0, 0, 0});
      // The back is a second quad turned half round, since each quad carries a single picture.
      AddCardSide(*puppet.cards[i], "card_back", {0, 180, 0});
    }
  }
  LayHand(tavern.room);
}

}  // namespace quibbet::scenes
