/*
 * Builds the help dialog: a row of tabs and one page per game, with illustrated lessons above a
 * strip of keys. CardsPage and DicePage hold the content as plain data, and AddPage turns it into
 * objects. A tab and its page are joined by a shared CanvasType, which the page's StateController
 * and the tab's StateSwitcher both carry. The strip's key caps are live and react to their own
 * keys.
 */
#include "scenes/strings/help.h"

#include "engine/anim/animation.h"
#include "game/frontend/widgets/key_anim.h"
#include "game/frontend/widgets/state_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/panels.h"

namespace quibbet::scenes {
namespace {

// One picture of a lesson's illustration. Icons are inked, the rest keep their colours.
struct Piece {
  std::string_view art;
  Vec2 offset;
  float size;
  // In degrees; a positive turn leans the picture to the left.
  float turn = 0;
};
using Illustration = std::vector<Piece>;

struct KeyCap {
  std::string_view legend;
  Key key;
};
struct Control {
  std::vector<KeyCap> keys;
  const Translated& action;
};

struct Page {
  std::string name;
  const Translated& title;
  std::string_view icon;
  std::span<const strings::Lesson> lessons;
  // Matched to lessons by position. AddPage indexes it for each lesson, so it needs at least as
  // many entries as there are lessons.
  std::vector<Illustration> illustrations;
  std::vector<Control> controls;
};

// In the first illustration the offsets run from left to right while the turns fall from 15 to
// -15, so the four cards open like a fan held from below.
Page CardsPage() {
  return {
      "Cards",
      strings::kCardTable,
      "cards",
      strings::kCardLessons,
      {{{"card_king", {-72, -6}, 104, 15},
        {"card_queen", {-25, 2}, 104, 5},
        {"card_ace", {25, 2}, 104, -5},
        {"card_joker", {72, -6}, 104, -15}},
       {{"card_back", {-40, -2}, 104, 14}, {"card_back", {0, 2}, 104, -2}, {"card_back", {40, -2}, 104, -16}},
       {{"icon_liar", {-70, 0}, 80}, {"card_king", {18, 0}, 104, 6}, {"card_ace", {66, -2}, 104, -10}},
       {{"icon_revolver", {-54, 0}, 104}, {"cylinder", {58, 0}, 100}, {"chamber_full", {58, 28}, 26}}},
      {{{{"A", Key::A}, {"D", Key::D}}, strings::kPickACard},
       {{{"Space", Key::Space}}, strings::kLookOrMark},
       {{{"E", Key::E}}, strings::kThrowThem},
       {{{"X", Key::X}}, strings::kCallThemLiar}}};
}

Page DicePage() {
  return {
      "Dice",
      strings::kDiceTable,
      "dice",
      strings::kDiceLessons,
      {{{"die_2", {-64, 24}, 54, 12},
        {"die_4", {0, 28}, 54, -6},
        {"die_6", {64, 24}, 54, -16},
        {"die_4", {-32, -28}, 54, -10},
        {"die_1", {32, -28}, 54, 9}},
       {{"die_4", {-82, 0}, 58}, {"die_4", {-22, 0}, 58}, {"die_4", {38, 0}, 58}, {"icon_up", {94, 0}, 48}},
       {{"icon_liar", {-70, 0}, 80}, {"die_4", {16, 10}, 58, 8}, {"die_3", {74, -12}, 58, -12}},
       {{"icon_poison", {-44, 0}, 100, 8}, {"icon_skull", {48, -4}, 84, -6}}},
      {{{{"W", Key::W}, {"S", Key::S}}, strings::kSetCount},
       {{{"A", Key::A}, {"D", Key::D}}, strings::kSetFace},
       {{{"Space", Key::Space}}, strings::kPeek},
       {{{"E", Key::E}}, strings::kPlaceTheBid},
       {{{"X", Key::X}}, strings::kCallThemLiar}}};
}

void AddLesson(Object& row, const strings::Lesson& lesson, const Illustration& illustration) {
  Object& column = AddGroup(row, "Lesson", Sized(260, 340));
  Object& plate = AddGroup(column, "Illustration", Across(anchor::kTop, 0, 124));
  for (const Piece& piece : illustration) {
    // The default colour leaves a picture as it is: icon_liar comes out sepia, card_king untinted.
    const Color ink = piece.art.starts_with("icon_") ? palette::kSepia : Color();
    AddPicture(plate, "Piece", At(anchor::kCenter, piece.offset, Vec2(piece.size)), Art(piece.art), ink)
        .object()
        .SetLocalEuler({0, 0, piece.turn});
  }
  AddLabel(column, "Title", Across(anchor::kTop, -126, 44), lesson.title,
           Title(31).Tinted(palette::kRed).OneLine());
  // Starts at 172, just under the title, which begins at 126 and is 44 high.
  AddLabel(column, "Text", Fill({0, 172, 0, 0}), lesson.text,
           Body(24).Tinted(palette::kInk).Aligned(anchor::kTop));
}

// The cap dips when the player tries its key.
void AddLiveKey(Object& row, const KeyCap& cap) {
  constexpr float kDipTime = 0.2f;
  Object& object = AddKeyCap(row, anchor::kCenter, {0, 0}, cap.legend);
  // Jumps to three quarters of the size and grows back evenly: 0.875 at 0.1 s, full at 0.2 s, so
  // the cap ends at its normal size.
  object.Add<Animation>().clip = AnimationClip::Procedural("keypress", kDipTime, [](Object& key, float time) {
    key.SetLocalScale(Vec3(glm::mix(0.75f, 1.0f, time / kDipTime)));
  });
  object.Add<KeyAnim>().Key = cap.key;
}

void AddControls(Object& page, std::span<const Control> controls) {
  Object& strip = AddPanel(page, "Controls", Across(anchor::kBottom, 2, 100, 4), Art("pill"),
                           palette::kInk.WithAlpha(0.92f));
  Object& row = AddRow(strip, "Keys", Across(anchor::kTop, -12, 40), 8);
  for (const Control& control : controls) {
    // With the row's spacing of 8, the gaps at both ends put 8 + 10 + 8 + 10 + 8 = 44 between two
    // controls, against 8 between the caps of one.
    AddGroup(row, "Gap", Sized(10, 0));
    for (const KeyCap& cap : control.keys) {
      AddLiveKey(row, cap);
    }
    AddLabel(row, "Action", Sized(kFit, 36), control.action, Strong(23).OneLine());
    AddGroup(row, "Gap", Sized(10, 0));
  }
  AddLabel(strip, "Note", Across(anchor::kBottom, 10, 32, 16), strings::kControlsNote,
           Body(22).Tinted(palette::kMuted).OneLine());
}

// Keeps a tab lit while its page is the one on show.
class TabLight : public Widget {
 public:
  TabLight(Button& tab, Object& page) : tab_(tab), page_(page) {}

 private:
  void Present(Presentation&) override {
    const bool lit = page_->active();
    tab_->target->sprite = lit ? lit_ : plain_;
    // The hover and focus art is switched too; otherwise a lit tab would look unlit under the
    // pointer.
    tab_->looks.hover.sprite = tab_->looks.focused.sprite = lit ? lit_ : hovered_;
  }

  Handle<Button> tab_;
  Handle<Object> page_;
  Sprite lit_ = ButtonArt(Tone::Chosen);
  Sprite plain_ = ButtonArt(Tone::Secondary);
  Sprite hovered_ = Art("button_secondary_hover");
};

CanvasTypeRef AddPage(StateManager& book, Object& tabs, const Page& content) {
  // A new object for every page, passed by pointer to both ends. The caller gets it too, and
  // AddHelpPanel stores that of the cards as FirstCanvas.
  const auto type = std::make_shared<const CanvasType>(content.name);
  Object& page = AddGroup(book.object(), content.name + "Page");
  page.Add<Entrance>(Entrance::kFade);
  page.Add<StateController>().canvasType = type;
  book.States.emplace_back(page);
  // Four lessons of 260 with three gaps of 22 take 1106, which fits the dialog's width of 1200.
  Object& lessons = AddRow(page, "Lessons", Across(anchor::kTop, 0, 340), 22);
  for (std::size_t i = 0; i < content.lessons.size(); ++i) {
    AddLesson(lessons, content.lessons[i], content.illustrations[i]);
  }
  AddControls(page, content.controls);

  Button& tab = AddButton(tabs, content.name + "Tab", Sized(250, kTouchSize), content.title, Tone::Secondary,
                          content.icon);
  tab.object().Add<StateSwitcher>().ChangeCanvasTo = type;
  // Sits on the tab row, which stays while the pages change, so it can also put out the light of a
  // hidden page's tab.
  tabs.Add<TabLight>(tab, page);
  return type;
}

}  // namespace

TutorialPanel& AddHelpPanel(Object& canvas) {
  const Dialog dialog =
      AddDialog(canvas, "tutorialPanel", {1200, 640}, strings::kHowToPlay, "panel_parchment");
  Object& tabs = AddRow(dialog.body, "Tabs", Across(anchor::kTop, 0, kTouchSize), 16);
  // The inset of 84 is the tabs' height of 68 and a space of 16.
  auto& book = AddGroup(dialog.body, "Pages", Fill({0, 84, 0, 0})).Add<StateManager>();
  book.FirstCanvas = AddPage(book, tabs, CardsPage());
  AddPage(book, tabs, DicePage());

  auto& panel = dialog.root.Add<TutorialPanel>();
  panel.backBtn = dialog.AddCloseButton();
  return panel;
}

}  // namespace quibbet::scenes
