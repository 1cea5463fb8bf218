/*
 * Builds the panel where the table and its rules are picked. Two tiles choose cards or dice; under
 * them, each game has a control that opens into two rule choices, along with a display and a help
 * text for each rule set. The rule pieces are created hidden and stored in LobbyController's
 * fields, and presses go back to its methods, with an index where something is chosen. An animator
 * driven by the flag On slides the whole panel in from the right.
 */
#include "engine/scene/tween.h"
#include "game/frontend/widgets/ui_slide.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby.h"
#include "scenes/strings/lobby.h"

namespace quibbet::scenes {
namespace {

constexpr Vec2 kPanelSize{412, 566};
constexpr float kSlideTime = 0.35f;

AnimatorController SlideController() {
  // Starts 412 + 48 = 460 units to the right and eases to 0 at 0.35 s. The panel stands 16 units
  // from the edge, so 428 would just hide it and 460 leaves some to spare.
  const auto slide = [](Object& panel, float time) {
    panel.SetLocalPosition(
        {(1 - Eased(Ease::OutCubic, time / kSlideTime)) * (kPanelSize.x + 2 * kMargin), 0, 0});
  };
  AnimatorController controller;
  auto& layer = controller.Bool("On").AddLayer("Slide");
  layer.Once("Away", AnimationClip::Procedural("Away", 0, slide));
  layer.Once("In", AnimationClip::Procedural("In", kSlideTime, slide));
  // No blending either way: going in plays the slide from its start, while leaving jumps straight
  // to the away pose, a clip of no length.
  layer.From("Away", "In").If("On").Fade(0);
  layer.From("In", "Away").Unless("On").Fade(0);
  return controller;
}

// A tile with a fan of three pictures. The controller swaps its sprite, so it has none for hovering.
Button& AddTile(Object& row, std::string name, Words title, std::array<std::string_view, 3> pictures,
                float size) {
  Object& tile = AddGroup(row, std::move(name), Sized(172, 168));
  Button& button = MakeButton(tile, ButtonArt(Tone::Secondary));
  button.looks.disabled = {};  // a guest still has to see the host's choice
  // side runs -1, 0, 1: the pictures stand at x -40, 0, 40 and y 18, 28, 18, turned 14, 0 and -14
  // degrees. It is raised at its last use in the pass.
  for (float side = -1; const std::string_view art : pictures) {
    const Place place = At(anchor::kCenter, {side * 40, 28 - std::abs(side) * 10}, Vec2(size));
    AddPicture(tile, "Picture", place, Art(art)).object().SetLocalEuler({0, 0, side++ * -14});
  }
  AddLabel(tile, "Label", Across(anchor::kBottom, 14, 42, 12), title,
           Title(30).Tinted(palette::kIvory).Outlined().OneLine());
  return button;
}

AudioSource& AddSound(Object& object, std::string_view name) {
  auto& source = object.Add<AudioSource>();
  source.clip = Sound(name);
  return source;
}

// One rule set: its texts, and the controller's fields for the host's choice, a guest's display and the help.
struct RuleSet {
  std::string name;
  const Translated& title;
  const Translated& summary;
  // References into the controller: AddRuleSet fills the fields through them, so a RuleSet is
  // needed only while the panel is built.
  Handle<Object>&choice, &display, &help;
};

Place RuleBar() {
  // The control, the two choices and the guest's display share this bar. Its 352 is two choices of
  // 174 and a gap of 4.
  return At(anchor::kBottom, {0, 26}, {352, kTouchSize});
}

Button& AddRuleSet(Object& panel, Object& choices, const RuleSet& set) {
  // Clears the tiles, which end 64 + 168 = 232 below the panel's top, and the rule bar, which
  // reaches 26 + 68 = 94 above its foot.
  set.help = Hidden(AddGroup(panel, set.name + "Help", Fill({34, 240, 34, 98})));
  set.help->Add<Entrance>(Entrance::kFade);
  AddLabel(*set.help, "Title", Across(anchor::kTop, 0, 38), set.title, Title(28).OneLine());
  AddLabel(*set.help, "Text", Fill({0, 40, 0, 0}), set.summary, Body(24).Aligned(anchor::kTop));

  set.display = Hidden(AddPanel(panel, set.name + "Client", RuleBar(), Art("name_plate")));
  AddLabel(*set.display, "Label", Fill(12), set.title, Strong().OneLine());

  Button& choice = AddButton(choices, set.name, Sized(174, kTouchSize), set.title, Tone::Chosen);
  choice.object().Add<Entrance>(Entrance::kPop);
  set.choice = Hidden(choice.object());
  return choice;
}

// Returns the host's control, which opens into the two choices. Choosing one closes them again.
Object& AddRuleSets(Object& panel, LobbyController& lobby, std::string name,
                    void (LobbyController::*toggle)(), void (LobbyController::*choose)(int),
                    const std::array<RuleSet, 2>& sets) {
  Button& control = AddButton(panel, std::move(name), RuleBar(), strings::kRuleSet, Tone::Secondary, "gear");
  Object& choices = AddRow(panel, "Choices", RuleBar(), 4);
  for (int mode = 0; const RuleSet& set : sets) {
    // The position in sets is the number passed to choose, so the order of the pair is part of its
    // meaning.
    Button& choice = OnClick(AddRuleSet(panel, choices, set), lobby, choose, mode++);
    OnClick(OnClick(choice, lobby, toggle), control, &Button::Select);
  }
  // Has to follow the loop, as AddRuleSet creates the object behind this handle.
  Object& first = *sets.front().choice;
  OnClick(OnClick(control, lobby, toggle), *first.Get<Button>(), &Button::Select);
  // The control is made transparent and inert instead of inactive, which leaves its active state
  // to the controller. The first choice's visibility stands for the pair.
  WhenShown(first, [&cover = control.object().Add<CanvasGroup>()](bool open) {
    cover.alpha = open ? 0 : 1;
    cover.interactable = !open;
  });
  return Hidden(control.object());
}

}  // namespace

void AddTableChoice(Object& parent, LobbyController& lobby) {
  Object& panel =
      AddPanel(parent, "TablePanel", At(anchor::kBottomRight, {-16, 118}, kPanelSize), Art("panel_wood"));
  lobby.localPlayerUISlide = panel.Add<UISlide>();
  lobby.localPlayerUISlide->animator =
      panel.Add<Animator>(panel.engine().assets().Make<AnimatorController>("lobby/slide", SlideController));
  AddRibbon(panel, "Ribbon", At(anchor::kTop, {0, 24}, {330, 80}), strings::kChooseTable);

  Object& tiles = AddRow(panel, "Tables", Across(anchor::kTop, -64, 168), 8);
  lobby.DeckButton =
      AddTile(tiles, "DeckButton", strings::kCardTable, {"card_king", "card_queen", "card_ace"}, 84);
  lobby.DiceButton = AddTile(tiles, "DiceButton", strings::kDiceTable, {"die_3", "die_1", "die_5"}, 56);
  // The tiles pass 0 for cards and 1 for dice.
  OnClick(*lobby.DeckButton, lobby, &LobbyController::ChangeGameMode, 0);
  OnClick(*lobby.DiceButton, lobby, &LobbyController::ChangeGameMode, 1);
  lobby.DeckOnIcon = lobby.DiceOnIcon = ButtonArt(Tone::Chosen);
  lobby.DeckOffIcon = lobby.DiceOffIcon = ButtonArt(Tone::Secondary);
  lobby.Deck = AddSound(lobby.object(), "sfx/mode_cards");
  lobby.Dice = AddSound(lobby.object(), "sfx/mode_dice");

  lobby.ChangeRuleSetDeck =
      AddRuleSets(panel, lobby, "ChangeRuleSetDeck", &LobbyController::ShowCloseDeckOptions,
                  &LobbyController::ChangeGameModeDeck,
                  {{{"BasicSetDeck", strings::kBasicRules, strings::kCardsInBrief, lobby.BasicSetDeck,
                     lobby.BasicSetDeckClient, lobby.DeckHelp},
                    {"DevilSetDeck", strings::kDevilRules, strings::kDevilInBrief, lobby.DevilSetDeck,
                     lobby.DevilSetDeckClient, lobby.DeckDevil}}});
  lobby.ChangeRuleSetDice =
      AddRuleSets(panel, lobby, "ChangeRuleSetDice", &LobbyController::ShowCloseDiceOptions,
                  &LobbyController::ChangeGameModeDice,
                  {{{"BasicSetDice", strings::kBasicRules, strings::kDiceInBrief, lobby.BasicSetDice,
                     lobby.BasicSetDiceClient, lobby.DiceHelp},
                    {"SpotonSetDice", strings::kSpotOnRules, strings::kSpotOnInBrief, lobby.SpotonSetDice,
                     lobby.SpotonSetDiceClient, lobby.DiceTraditional}}});
}

}  // namespace quibbet::scenes
