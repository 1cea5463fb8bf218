/*
 * Builds the animation state graphs for the puppets' bodies and heads and for the revolver's
 * hammer. BodyController picks a recipe by role and hands it a Repertoire, which finds clips by
 * prefix and sets the idle pace; the recipe declares its parameters, adds the states and then
 * connects them. Game code drives the body graphs through those parameters, so their names and the
 * state names are a contract with it. The head graph has states and no transitions, so its states
 * have to be played by name.
 */
#include "scenes/puppet/controllers.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/render/model.h"

namespace quibbet::scenes {
namespace {

using Layer = AnimatorController::Layer;
using Names = std::initializer_list<std::string_view>;

constexpr float kCut = 0.04F;  // a fade for what must not be seen coming
constexpr float kQuick = 0.12F;
constexpr float kEasy = 0.3F;
constexpr float kSlow = 0.5F;
constexpr float kRise = 1.0F;  // the winner's arms go up slowly enough for the eye to follow them

// One pace for each skin, so that puppets at one table do not breathe in step. A skin added to
// kPuppetSkins without a number here would get 0.
constexpr std::array<float, kPuppetSkins> kIdlePace = {0.93F, 1.0F, 1.21F, 0.8F, 1.11F, 0.86F};

/// The clips whose names start with one prefix. A state takes the clip that the rest of the name matches.
class Repertoire {
 public:
  Repertoire(AssetLibrary& assets, std::string prefix, float idlePace = 1)
      : clips_(assets.Load<Model>("models/puppet_clips.glb")),
        prefix_(std::move(prefix)),
        idlePace_(idlePace) {}

  // The prefix and the state's name make the clip's name: "Cards" and "Idle" give "CardsIdle". A
  // new state therefore needs a clip named to match.
  const ClipRef& Clip(std::string_view name) const { return clips_->Clip(prefix_ + std::string(name)); }

  // The pace applies to loops alone. Actions keep their own speed, so a throw or a shot lasts
  // equally long for each skin.
  void AddLoops(Layer& layer, Names states) const {
    for (const std::string_view state : states) {
      layer.Loop(state, Clip(state), idlePace_);
    }
  }

  void AddActions(Layer& layer, Names states) const {
    for (const std::string_view state : states) {
      layer.Once(state, Clip(state));
    }
  }

 private:
  std::shared_ptr<const Model> clips_;
  std::string prefix_;
  float idlePace_;
};

AnimatorController WithBools(Names names) {
  AnimatorController controller;
  for (const std::string_view name : names) {
    controller.Bool(name);
  }
  return controller;
}

AnimatorController DisplayController(const Repertoire& clips) {
  AnimatorController controller = WithBools({"Winner"});
  // Greet is a trigger and Winner a bool: a greeting is asked for once, while the winner's pose
  // lasts as long as the flag is set.
  Layer& body = controller.Trigger("Greet").AddLayer("Body");
  clips.AddLoops(body, {"Idle", "Winner"});
  clips.AddActions(body, {"Greet"});

  body.FromAny("Winner").If("Winner").Fade(kSlow);
  body.From("Winner", "Idle").Unless("Winner").Fade(kSlow);
  // A greeting starts from Idle alone, so it cannot interrupt the winner's pose.
  body.From("Idle", "Greet").If("Greet");
  body.From("Greet", "Idle").AtExit();
  return controller;
}

/// What the card and dice tables share: the call, the win, and a death that nothing follows.
void AddCallAndEndings(const Repertoire& clips, Layer& body, float deathFade) {
  // The conditions below rank the three: Dead beats Winner, and Winner beats CallLiar. Neither
  // Dead nor Winner gets a way out here. The caller must add the way out of CallLiar, and must put
  // the same Unless conditions on any FromAny of its own, or a dead puppet could move again.
  clips.AddLoops(body, {"Winner"});
  clips.AddActions(body, {"CallLiar", "Dead"});
  body.FromAny("Dead").If("Dead").Fade(deathFade);
  body.FromAny("Winner").If("Winner").Unless("Dead").Fade(kRise);
  body.FromAny("CallLiar").If("CallLiar").Unless("Dead").Unless("Winner");
}

AnimatorController CardsController(const Repertoire& clips) {
  AnimatorController controller =
      WithBools({"HaveCard", "Look", "Throw", "Reload", "Roulet", "Dead", "Winner"});
  Layer& body = controller.Trigger("CallLiar").AddLayer("Body");
  clips.AddLoops(body, {"Idle", "Hold", "Look"});
  clips.AddActions(body, {"Throw", "Reload", "Roulet", "Relief"});
  AddCallAndEndings(clips, body, kCut);

  // The Roulet state lasts as long as its flag. When the flag clears, the puppet goes through
  // Relief and on to Hold.
  body.FromAny("Roulet").If("Roulet").Unless("Dead").Unless("Winner").Fade(kEasy);
  body.From("Roulet", "Relief").Unless("Roulet").Fade(kCut);
  // Reload is entered from Idle alone. A puppet that still holds cards gets there after HaveCard
  // is cleared, by way of Idle.
  body.From("Idle", "Reload").If("Reload");
  body.From("Reload", "Idle").Unless("Reload");
  for (const char* resting : {"Idle", "Hold", "Look"}) {
    body.From(resting, "Throw").If("Throw").Fade(kQuick);
  }
  body.From("Throw", "Hold").Unless("Throw");
  // CallLiar and Relief both end in Hold without asking about cards. If HaveCard is false by then,
  // the transition from Hold to Idle follows.
  body.From("CallLiar", "Hold").AtExit();
  body.From("Relief", "Hold").AtExit();

  body.From("Idle", "Hold").If("HaveCard").Fade(kQuick);
  body.From("Hold", "Idle").Unless("HaveCard").Fade(kSlow);
  body.From("Hold", "Look").If("Look").Fade(kEasy);
  body.From("Look", "Hold").Unless("Look").Fade(kEasy);
  // Lets a puppet that loses its cards while looking at them lower its hand directly, without a
  // stop at Hold.
  body.From("Look", "Idle").Unless("HaveCard").Fade(kSlow);
  return controller;
}

AnimatorController DiceController(const Repertoire& clips) {
  AnimatorController controller = WithBools({"Look", "Show", "Drink", "Dead", "Winner"});
  Layer& body = controller.Trigger("Shake").Trigger("CallLiar").AddLayer("Body");
  clips.AddLoops(body, {"Idle", "Look", "Shown"});
  clips.AddActions(body, {"Shake", "Show", "Cover", "Drink"});
  // Only poison kills here, so Dead begins with the last drink.
  AddCallAndEndings(clips, body, kQuick);

  body.FromAny("Shake").If("Shake").Unless("Dead").Unless("Winner").Fade(kQuick);
  // Leaves at 85 percent of the clip, so that the end of the shake blends into Idle.
  body.From("Shake", "Idle").AtExit(0.85F);
  // Shake and CallLiar are missing from this list, so a drink asked for during either waits until
  // the puppet is back in Idle.
  for (const char* before : {"Idle", "Look", "Show", "Shown", "Cover"}) {
    body.From(before, "Drink").If("Drink").Fade(kQuick);
  }
  // Needs both the end of the clip and a cleared flag. While Drink stays set the puppet remains in
  // this state, and does not return to Idle to drink again.
  body.From("Drink", "Idle").AtExit().Unless("Drink");
  for (const char* before : {"Idle", "Look", "CallLiar"}) {
    body.From(before, "Show").If("Show").Fade(kQuick);
  }
  // Show always plays to its end. If the flag clears halfway, the puppet still reaches Shown, and
  // from there goes on to Cover and Idle.
  body.From("Show", "Shown").AtExit();
  body.From("Shown", "Cover").Unless("Show").Fade(kQuick);
  body.From("Cover", "Idle").AtExit();
  body.From("CallLiar", "Idle").AtExit();

  body.From("Idle", "Look").If("Look").Fade(kEasy);
  body.From("Look", "Idle").Unless("Look");
  return controller;
}

/// For each value of Direction, the revolver is aimed, held cocked, and fired.
void AddAiming(const Repertoire& clips, Layer& body) {
  // The position in this array is the value of the Direction parameter: 0 is Myself, 1 Forward, 2
  // Left and 3 Right. Reordering it changes where the puppets aim.
  const std::array<std::string, 4> directions = {"Myself", "Forward", "Left", "Right"};
  // All twelve states are added before any transition, because the loop below connects each
  // direction with the other three.
  for (const std::string& direction : directions) {
    clips.AddLoops(body, {"Aim" + direction, "Hold" + direction});
    clips.AddActions(body, {"Fire" + direction});
  }
  for (int value = 0; const std::string& direction : directions) {
    const std::string aim = "Aim" + direction;
    const std::string hold = "Hold" + direction;
    const std::string fire = "Fire" + direction;
    // With Direction at 2, the end of Draw leads to AimLeft. The four conditions exclude each
    // other, so one aim at most can follow.
    body.From("Draw", aim).AtExit().IfEqual("Direction", value).Fade(kEasy);
    body.From("Reload", aim).Unless("Reloading").IfEqual("Direction", value).Fade(kSlow);
    for (const std::string& ready : {aim, hold}) {
      body.From(ready, fire).If("Fire").Fade(kCut);
      // Conditions on one transition must all hold, so "either" takes two transitions: the gun is
      // dropped when DropGun is set or when HaveGun is cleared.
      body.From(ready, "Drop").If("DropGun");
      body.From(ready, "Drop").Unless("HaveGun");
      body.From(ready, "Reload").If("Reloading").Fade(kEasy);
    }
    body.From(aim, hold).If("Hold");
    body.From(hold, aim).Unless("Hold");
    // A shot returns to the aim and not to the hold. If Hold is still set, the transition from aim
    // to hold cocks the revolver again.
    body.From(fire, aim).Unless("Fire");
    for (const std::string& other : directions) {
      if (other != direction) {
        // Turning keeps the hammer as it was: aim goes to aim and hold to hold. The fire states
        // have no such links, so a change of direction during a shot waits until Fire is cleared.
        body.From("Aim" + other, aim).IfEqual("Direction", value).Fade(kEasy);
        body.From("Hold" + other, hold).IfEqual("Direction", value).Fade(kEasy);
      }
    }
    ++value;
  }
}

void AddRouletteBody(const Repertoire& clips, Layer& body) {
  clips.AddLoops(body, {"Idle", "Winner"});
  clips.AddActions(body, {"Draw", "Reload", "Drop"});
  body.FromAny("Winner").If("Winner").Fade(kRise);
  body.From("Idle", "Draw").If("HaveGun").Fade(kQuick);
  body.From("Draw", "Reload").AtExit().If("Reloading");
  body.From("Reload", "Drop").Unless("HaveGun");
  // Waits for DropGun to be cleared as well as for the end of the clip. If HaveGun is set when
  // Idle is reached, the puppet draws again.
  body.From("Drop", "Idle").AtExit().Unless("DropGun");
  AddAiming(clips, body);
}

void AddRouletteGuard(const Repertoire& clips, Layer& guard) {
  // Down is an empty state with no clip of its own. Empty returns the layer, so the loops are
  // added to the same one.
  clips.AddLoops(guard.Empty("Down"), {"Cover", "NoHand"});
  clips.AddActions(guard, {"ArmCut"});
  guard.From("Down", "ArmCut").If("ArmCut").Fade(kCut);
  guard.From("Cover", "ArmCut").If("ArmCut").Fade(kCut);
  // NoHand has no way out: once the arm is cut, this layer stays there.
  guard.From("ArmCut", "NoHand").AtExit();
  // NoHand is a parameter here, but a state in the line above. The parameter keeps a puppet
  // without a hand from raising it to cover.
  guard.From("Down", "Cover").If("Covering").Unless("NoHand");
  guard.From("Cover", "Down").Unless("Covering").Fade(kEasy);
}

AnimatorController RouletteController(const Repertoire& clips) {
  AnimatorController controller = WithBools(
      {"HaveGun", "Reloading", "Hold", "Fire", "DropGun", "Covering", "NoHand", "ArmCut", "DEAD", "Winner"});
  controller.Integer("Direction");
  AddRouletteBody(clips, controller.AddLayer("Body"));
  AddRouletteGuard(clips, controller.AddLayer("Guard"));
  // A single loop with no transitions, so no parameter affects this layer's state.
  clips.AddLoops(controller.AddLayer("Maimed", 0), {"NoHand"});

  Layer& death = controller.AddLayer("Death", 0).Empty("Alive");
  clips.AddActions(death, {"Dead"});
  // The parameter is DEAD in capitals, unlike Dead in the card and dice graphs, while the state is
  // called Dead in all three.
  death.From("Alive", "Dead").If("DEAD").Fade(kQuick);
  return controller;
}

}  // namespace

ControllerRef BodyController(AssetLibrary& assets, PuppetRole role, int skin) {
  struct Recipe {
    const char* prefix;
    AnimatorController (*make)(const Repertoire&);
  };
  // Indexed by the numeric value of the role, so the rows must stand in the order of PuppetRole.
  // The prefix selects the clips and also becomes part of the asset's name.
  static constexpr Recipe kByRole[] = {{"Display", DisplayController},
                                       {"Cards", CardsController},
                                       {"Dice", DiceController},
                                       {"Roulette", RouletteController}};

  const Recipe& recipe = kByRole[static_cast<int>(role)];
  // The skin is part of the name, as in "puppet/Cards/2", because the idle pace is built into the
  // loops and a controller shared between skins would lose the difference.
  return assets.Make<AnimatorController>(fmt::format("puppet/{}/{}", recipe.prefix, skin), [&] {
    return recipe.make(Repertoire(assets, recipe.prefix, kIdlePace.at(static_cast<std::size_t>(skin))));
  });
}

ControllerRef HeadController(AssetLibrary& assets) {
  // Pairs each state's name with the clip that it plays. The numbers do not always agree: the
  // state ending in 卡 plays LookDown1, and the one ending in 卡1 plays LookDown2.
  static constexpr std::pair<std::string_view, std::string_view> kClipsByState[] = {
      {kHeadIdle.text, "Idle"},     {"看左边", "LookLeft"},       {"看右边", "LookRight"},
      {"看前面点头", "NodAhead"},   {"看左边点头", "NodLeft"},    {"看右边点头", "NodRight"},
      {"看前面摇头", "ShakeAhead"}, {"看左边摇头", "ShakeLeft"},  {"看右边摇头", "ShakeRight"},
      {"东张西望1", "LookAround1"}, {"东张西望2", "LookAround2"}, {"看手上的卡", "LookDown1"},
      {"看手上的卡1", "LookDown2"},
  };
  return assets.Make<AnimatorController>("puppet/head", [&] {
    const Repertoire clips(assets, "Head");
    AnimatorController controller;
    Layer& head = controller.AddLayer("Head");
    for (const auto& [state, clip] : kClipsByState) {
      head.Once(state, clips.Clip(clip));
    }
    return controller;
  });
}

ControllerRef GunController(AssetLibrary& assets) {
  return assets.Make<AnimatorController>("puppet/gun", [&] {
    AnimatorController controller = WithBools({"Hold", "Fire"});
    Layer& hammer = controller.AddLayer("Hammer");
    // The clips are RouletteHammerDown and RouletteHammerBack.
    Repertoire(assets, "RouletteHammer").AddActions(hammer, {"Down", "Back"});
    // Fire blocks cocking, so while it stays set the hammer remains down even if Hold is set too.
    hammer.From("Down", "Back").If("Hold").Unless("Fire").Fade(kQuick);
    // There are two ways down: a shot drops the hammer at once, with no fade, while releasing Hold
    // without firing lets it down with a short one.
    hammer.From("Back", "Down").If("Fire").Fade(0);
    hammer.From("Back", "Down").Unless("Hold").Fade(kCut);
    return controller;
  });
}

}  // namespace quibbet::scenes
