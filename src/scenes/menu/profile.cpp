/*
 * Builds the career card at the top of the menu and the dialog that changes the player's name. The
 * card creates the emblems and titles for all levels at once and hands their parent objects, with
 * the figures, to Statsui; what is shown then depends on which children are active. The name label
 * that AddCareerCard returns is the one the caller passes on to AddNamePanel, so the card has to
 * be built before the dialog.
 */
#include "game/frontend/progression/levels.h"
#include "game/frontend/progression/statsui.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/panels.h"
#include "scenes/strings/menu.h"

namespace quibbet::scenes {
namespace {

constexpr int kLongestName = 16;

// Levels count from 0, so the pictures run from emblem_0 up to the one for kLevelCount - 1.
Sprite Emblem(int level) {
  return Art(fmt::format("emblem_{}", level));
}

// One emblem with its title for each level.
Object& AddRanks(Object& card) {
  // The children are added in the order of the levels, so a child's index is its level. AddLadder
  // keeps the same order.
  Object& ranks = AddGroup(card, "RankParrent");
  for (int level = 0; level < kLevelCount; ++level) {
    Object& rank = AddGroup(ranks, "Rank");
    AddPicture(rank, "Emblem", At(anchor::kLeft, {2, 2}, {104, 104}), Emblem(level));
    AddLabel(rank, "Title", At(anchor::kTopLeft, {108, -44}, {220, 28}), strings::kLevelTitles[level],
             Title(22).Aligned(anchor::kLeft).OneLine());
    // Level 0 shows until another is made active.
    rank.SetActive(level == 0);
  }
  return ranks;
}

// All the emblems in a dim row, of which the level reached is lit.
Object& AddLadder(Object& card) {
  const Place strip = At(anchor::kBottomLeft, {106, 8}, {220, 32});
  Object& dim = AddGroup(card, "Ladder", strip);
  Object& lit = AddGroup(card, "RankParrentTable", strip);
  for (int level = 0; level < kLevelCount; ++level) {
    // Rungs are 30 wide and 31 apart, so seven levels take 6 * 31 + 30 = 216 of the strip's 220.
    // An eighth would run over.
    const Place rung = At(anchor::kLeft, {level * 31, 0}, {30, 30});
    AddPicture(dim, "Emblem", rung, Emblem(level), {0.7f, 0.65f, 0.6f, 0.7f});
    // The lit emblems lie in the same strip at the same places as the dim ones, so an active one
    // covers its dim twin. At 1.15 times the size it is 34.5 wide and slightly overlaps its
    // neighbours.
    Object& reached = AddPicture(lit, "Emblem", rung, Emblem(level)).object();
    reached.SetLocalScale(Vec3(1.15f));
    reached.SetActive(level == 0);
  }
  return lit;
}

Text& AddFigure(Object& row, std::string name, Words caption) {
  Object& cell = AddGroup(row, std::move(name), Sized(94, 72));
  AddLabel(cell, "Caption", Across(anchor::kBottom, 4, 26), caption,
           Body(21).Tinted(palette::kMuted).OneLine());
  return AddLabel(cell, "Value", Across(anchor::kTop, -2, 42), "0", Strong(30).OneLine());
}

// Saves rubbing out a proposed name letter by letter.
void AddClearButton(TextInput& input) {
  Object& area = AddGroup(input.object(), "clearBtn", At(anchor::kRight, {0, 0}, Vec2(kTouchSize)));
  Button& clear = MakeButton(area, {});
  // Hides the button's own graphic, so that the icon is all that shows in the touch area.
  clear.target->SetEnabled(false);
  AddPicture(area, "Icon", Fill(20), Icon("close"), palette::kMuted);
  // The inner call returns the button, which lets the outer one add a second handler: one click
  // empties the field and then puts the player back into it to type.
  OnClick(OnClick(clear, input, &TextInput::SetText, ""), input, &TextInput::Focus);
  // Narrows the text so that a long name stays clear of the icon.
  input.label->object().Get<RectTransform>()->size.x -= kTouchSize / 2;
}

}  // namespace

CareerCard AddCareerCard(Object& parent) {
  Object& card =
      AddPanel(parent, "Career", At(anchor::kTopRight, {-kMargin, -16}, {790, 116}), Art("panel_dark"));
  card.Add<Entrance>(Entrance::Slide({0, 40}), 0.1f);
  auto& stats = card.Add<Statsui>();
  stats.RankParrent = AddRanks(card);
  stats.RankParrentTable = AddLadder(card);

  // Four cells of 94 with no gap take 376, so in a card of 790 the row begins at 790 - 8 - 376 =
  // 406. The rename button starts at 332 and must end before that.
  Object& figures = AddRow(card, "Figures", At(anchor::kRight, {-8, 0}, {kFit, 72}), 0);
  stats.wins = AddFigure(figures, "wins", strings::kWins);
  stats.looses = AddFigure(figures, "looses", strings::kLosses);
  stats.xptext = AddFigure(figures, "xptext", strings::kExperience);
  stats.needs = AddFigure(figures, "needs", strings::kToNextTitle);
  return {AddLabel(card, "NicknameText", At(anchor::kTopLeft, {108, -8}, {220, 38}), "",
                   Strong(29).Aligned(anchor::kLeft).OneLine()),
          AddIconButton(card, "changeNameBtn", At(anchor::kLeft, {332, 0}, Vec2(kTouchSize)), "pencil")};
}

NamePanel& AddNamePanel(Object& canvas, Text& nickname) {
  const Dialog dialog = AddDialog(canvas, "namePanel", {620, 340}, strings::kYourName);
  auto& panel = dialog.root.Add<NamePanel>();
  panel.NicknameText = nickname;
  AddLabel(dialog.body, "Prompt", Across(anchor::kTop, -4, 44), strings::kAskName, Body(26));
  panel.nameInput =
      AddInput(dialog.body, "nameInput", At(anchor::kLeft, {16, 22}, {432, 72}), strings::kTypeName);
  panel.nameInput->characterLimit = kLongestName;
  panel.nameInput->label->style.size = 30;
  AddClearButton(*panel.nameInput);
  panel.randomBtn = AddIconButton(dialog.body, "randomBtn", At(anchor::kRight, {-16, 22}, {72, 72}), "dice");
  panel.okBtn =
      AddButton(dialog.body, "okBtn", At(anchor::kBottom, {0, 6}, {260, 76}), strings::kOk, Tone::Primary);
  dialog.Focus(*panel.okBtn);
  // Submitting the text runs the OK button's own handlers, so both ways of accepting a name stay
  // the same. Capturing panel is sound after this function returns, because it names the component
  // and not a local.
  panel.nameInput->onSubmit.Add(panel, [&panel](const std::string&) { panel.okBtn->onClick(); });
  // After a click on the die, Enter takes the name that it drew.
  panel.randomBtn->onClick.Add(panel, [&panel] {
    // With keys in use the selection stays on the die, so that it can be thrown again.
    if (!panel.engine().Service<EventSystem>().usingKeys()) {
      panel.okBtn->Select();
    }
  });
  return panel;
}

}  // namespace quibbet::scenes
