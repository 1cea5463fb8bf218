#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "game/prelude.h"
#include "scenes/puppet/puppet_cues.h"

namespace quibbet::scenes {

inline constexpr int kPuppetSkins = 6;

/// The names of each skin's model, portrait and voice folder.
inline constexpr std::array<std::string_view, kPuppetSkins> kPuppetIds = {"captain",    "duchess", "jester",
                                                                          "magistrate", "cook",    "seer"};

/// What a puppet sits down to. It decides the props, and the body animator's parameters:
///
/// - Display: trigger Greet; Winner. No table and no props.
/// - Cards: trigger CallLiar; HaveCard, Look, Throw, Reload, Roulet, Dead, Winner.
/// - Dice: triggers Shake, CallLiar; Look, Show, Drink, Dead, Winner.
/// - Roulette: integer Direction; HaveGun, Reloading, Hold, Fire, DropGun, Covering, NoHand, ArmCut, DEAD,
///   Winner. Layers 2 (the maimed arm) and 3 (death) start with no weight.
enum class PuppetRole { Display, Cards, Dice, Roulette };

/// The parts of a seated character that a template wires up. Those of other roles are none.
struct Puppet {
  Handle<Object> root;  // on the floor under the stool, facing +Z
  Handle<Animator> animator;
  Handle<Object> headPivot;
  Handle<Animator> headAnimator;  // on the pivot, disabled; it has the bots' head states
  Handle<Object> jaw;
  /// Where the first-person camera goes, with no offset. The clips move it. While a camera under it shows,
  /// the puppet keeps its own torso, head and shoulders out of the picture.
  Handle<Object> eye;
  Handle<Object> plate;  // over the hat

  Handle<Object> bodyMesh;
  Handle<Object> torsoMesh;
  Handle<Object> handMesh;
  Handle<Object> headMesh;
  Handle<Object>
      headwearMesh;  // hair, hats and jewels, under the head's mesh so that they come and go with it
  Handle<Object> eyesMesh;
  Handle<Object> neckStump;  // both stumps start switched off
  Handle<Object> wristStump;
  Handle<Object> headJoint;
  Handle<Object> leftHandJoint;

  // Cards.
  Handle<Object> cardsParent;
  /// Empty and fanned, from the holder's left. A card lies centred in XY with its face towards +Z.
  std::array<Handle<Object>, 5> cards;
  Handle<PuppetCues> cues;

  // Cards and Roulette.
  Handle<Object> gun;
  Handle<Object> muzzle;         // +Z out of the barrel; it stays on when the gun is switched off
  Handle<Animator> gunAnimator;  // Hold, Fire; Roulette only, as the card table's clips work the hammer

  // Dice.
  Handle<Object> cup;
  Handle<Object> diceParent;
  /// Each may be turned freely, and has its model as its first child. They are drawn only for the puppet's
  /// own eye, or around the time that Show is set.
  std::array<Handle<Object>, 5> dice;
  /// Switching one off takes that bottle away, once there has been time to drink it.
  std::array<Handle<Object>, 2> bottles;
};

/// Where a card lies under `cardsParent`, that many places right of the middle.
Pose PlaceInFan(float place);

/// Seats a character under `parent`. A skin outside 0 to kPuppetSkins - 1 gives the first.
Puppet BuildPuppet(Object& parent, int skin, PuppetRole role);

}  // namespace quibbet::scenes
