/*
 * Checks the widgets that take input: buttons, text inputs, sliders, toggles, scroll views, modals
 * and touch controls. The tests lay widgets out around the window's middle at (640, 360), feed
 * pointer and key events through the support helpers or Input::Feed, and look at three things:
 * what the widgets reported, what is selected, and what the game heard through its bound buttons.
 * Much of it is about who gets an event, since one that the interface uses must not reach the game
 * as well. An up or down lasts a single frame, so it has to be read before the next step.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_controls.h"
#include "support/test_canvas.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Action = PointerEvent::Action;

// Collects button clicks and finished text edits in one list, so a test can check their order and
// that nothing else was reported.
class ControlsTest : public CanvasTest {
 protected:
  ControlsTest() {
    input.Bind(Key::Enter, "Play");
    input.Bind(Key::Escape, "Pause");
  }

  Button& AddButton(Object& parent, const std::string& name, Vec2 offset = {0, 0}) {
    Button& button = Rect(parent, name, offset).Add<Button>();
    // The name is captured by value, as the callback outlives the parameter.
    button.onClick.Add([this, name] { clicks.push_back(name); });
    return button;
  }

  TextInput& AddField() {
    TextInput& field = Rect(root, "Field").Add<TextInput>();
    // The field shows its text through this separate label, which ShownTexts then finds.
    field.label = CreateRect(field.object(), "Label").object().Add<Text>();
    field.onEndEdit.Add([this](const std::string& text) { clicks.push_back(text); });
    return field;
  }

  // Presses a key, and tells whether the game heard of it.
  bool Reaches(Key key, std::string_view button) {
    // PressKey ends with the key released, so the button that it is bound to shows as up now and
    // no longer after another frame.
    PressKey(engine, key);
    return input.ButtonUp(button);
  }

  Input& input = engine.Service<Input>();
  std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AClickNeedsAUsableUncoveredButtonFromPressToRelease) {
  Object& panel = Rect(root, "Panel");
  CanvasGroup& group = panel.Add<CanvasGroup>();
  Button& button = AddButton(panel, "Ok");
  EXPECT_TRUE(Click(engine, "Ok"));
  // The interface used this click, so the game does not see the mouse button.
  EXPECT_FALSE(input.KeyUp(Key::MouseLeft));
  // The exchange empties the list, so the check at the end covers the refused clicks alone.
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Ok"));

  // Pressed on the button but let go in the window's corner, which is no click.
  Drag(engine, CenterOf(button.object()), {0, 0});
  button.interactable = false;
  // Click tells whether the pointer landed on the object, not whether the button fired: a disabled
  // button still catches it.
  EXPECT_TRUE(Click(engine, "Ok"));
  button.interactable = true;
  group.interactable = false;
  EXPECT_TRUE(Click(engine, "Ok"));
  group.interactable = true;
  // Now the pointer passes through the whole group, so it does not even land.
  group.blocksPointer = false;
  EXPECT_FALSE(Click(engine, "Ok"));
  group.blocksPointer = true;
  // Added after the panel, the veil lies in front and catches the pointer.
  Rect(root, "Veil").Add<Image>().blocksPointer = true;
  EXPECT_FALSE(Click(engine, "Ok"));
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlsTest, ArrowsAndTabWalkTheUsableControls) {
  AddButton(root, "Top", {0, 200});
  AddButton(root, "Off", {0, 100}).interactable = false;
  AddButton(root, "Left", {-20, 0});
  AddButton(root, "Right", {220, 0});
  // The first key selects the first control. Down from Top skips the disabled Off and takes Left,
  // which is more nearly below than Right; a second Down finds nothing further and stays. Tab goes
  // in order, also past Off, and wraps from Right to Top. Enter presses Top without moving the
  // selection.
  const std::pair<Key, std::string> steps[] = {
      {Key::Down, "Top"}, {Key::Down, "Left"}, {Key::Down, "Left"}, {Key::Right, "Right"},
      {Key::Tab, "Top"},  {Key::Tab, "Left"},  {Key::Up, "Top"},    {Key::Enter, "Top"},
  };
  for (const auto& [key, selected] : steps) {
    PressKey(engine, key);
    EXPECT_EQ(Selected(), selected);
  }
  EXPECT_THAT(clicks, ElementsAre("Top"));
}

TEST_F(ControlsTest, AModalKeepsKeysAndPointersAndHandsTheFocusBack) {
  AddButton(root, "First", {0, 300});
  Button& open = AddButton(root, "Open", {0, 200});
  Object& panel = Rect(root, "Panel", {0, 0}, {400, 200});
  // Escape runs onCancel, which here closes the panel.
  panel.Add<Modal>().onCancel = [&] { panel.SetActive(false); };
  AddButton(panel, "Inner");
  AddButton(root, "Later", {0, -200});
  panel.SetActive(false);
  open.onClick.Add([&] { panel.SetActive(true); });

  open.Select();
  PressKey(engine, Key::Enter);
  // Inner is the one control within the modal, so the keys cannot move the focus to Later or back
  // to First.
  for (const Key key : {Key::Up, Key::Down, Key::Tab}) {
    EXPECT_EQ(Selected(), "Inner");
    PressKey(engine, key);
  }
  EXPECT_FALSE(Click(engine, "Open"));
  // The modal takes the Escape for itself, so the game's Pause stays silent, and closing returns
  // the focus to the button that had it before.
  EXPECT_FALSE(Reaches(Key::Escape, "Pause"));
  EXPECT_EQ(Selected(), "Open");
}

TEST_F(ControlsTest, AFirstEnterPressesADialogsDefaultButNoOtherFirstKeyDoes) {
  Object& panel = Rect(root, "Panel");
  AddButton(panel, "Other", {0, 100});
  // Other is created earlier and lies higher, so selecting Default shows that firstSelected
  // decides.
  panel.Add<Modal>().firstSelected = AddButton(panel, "Default");
  for (const Key key : {Key::Space, Key::Up, Key::Enter}) {
    EXPECT_THAT(clicks, IsEmpty());
    ClickAt(engine, {10, 10});
    // Each round starts without a selection, so each key is a first key. Space and Up merely
    // select; Enter, tried last, also presses.
    events.Select(nullptr);
    PressKey(engine, key);
    EXPECT_EQ(Selected(), "Default");
  }
  EXPECT_THAT(clicks, ElementsAre("Default"));
}

TEST_F(ControlsTest, DuringPlayTheKeysAreTheGamesUntilAModalOpens) {
  // Keys no longer walk this canvas and go to the game, while the pointer goes on working.
  canvas.navigable = false;
  AddButton(root, "Chat", {0, 300});
  Object& menu = Rect(root, "Menu");
  menu.Add<Modal>();
  CanvasGroup& group = menu.Add<CanvasGroup>();
  // A modal whose group is neither usable nor blocking counts as closed.
  group.interactable = group.blocksPointer = false;
  AddButton(menu, "Resume");

  EXPECT_TRUE(Click(engine, "Chat"));
  EXPECT_TRUE(Reaches(Key::Enter, "Play"));
  group.interactable = true;
  // The menu is usable now and takes Enter from the game, though Resume is not pressed by it.
  EXPECT_FALSE(Reaches(Key::Enter, "Play"));
  // This modal has no onCancel, so Escape is left to the game.
  EXPECT_TRUE(Reaches(Key::Escape, "Pause"));
  EXPECT_THAT(clicks, ElementsAre("Chat"));
}

TEST_F(ControlsTest, SlidersAndTogglesFollowPointerAndKeys) {
  Slider& slider = Rect(root, "Volume").Add<Slider>();
  slider.maxValue = 100;
  slider.wholeNumbers = true;
  Toggle& toggle = Rect(root, "Mute", {0, -100}).Add<Toggle>();
  toggle.checkmark = Rect(toggle.object(), "Tick");

  // The drag ends far beyond the slider, and the value stops at its maximum.
  Drag(engine, {640, 360}, {1200, 0});
  EXPECT_EQ(slider.value(), 100);
  // The slider is centred at 640, so a point 49.6 to the left lies about a quarter of the way
  // along.
  ClickAt(engine, {590.4f, 360});
  EXPECT_EQ(slider.value(), 25);
  PressKey(engine, Key::Left);
  // An arrow key moves the value by 5 on this range of 100.
  EXPECT_EQ(slider.value(), 20);

  EXPECT_FALSE(toggle.checkmark->active());
  // Down leaves the slider for the toggle below it, and Space then flips that toggle.
  PressKey(engine, Key::Down);
  PressKey(engine, Key::Space);
  EXPECT_TRUE(toggle.isOn() && toggle.checkmark->active());
}

TEST_F(ControlsTest, ATextInputEditsWholeCharactersAndKeepsItsKeysFromTheGame) {
  TextInput& field = AddField();
  field.characterLimit = 4;
  // Bound so that the same key can be tried during and after editing.
  input.Bind(Key::X, "Liar");
  ASSERT_TRUE(Click(field.object()));
  EXPECT_TRUE(input.textEntry);
  EXPECT_FALSE(Reaches(Key::X, "Liar"));

  // The line break is dropped, which leaves two characters of two bytes each; Left must step over
  // the whole of the second.
  TypeText(engine, "Я\nş");
  PressKey(engine, Key::Left);
  // Text still being composed is shown at the caret but is not yet part of the field, and the
  // Enter that follows belongs to it, so editing goes on.
  input.Feed(CompositionEvent{"pai"});
  PressKey(engine, Key::Enter);  // the input method's
  EXPECT_THAT(ShownTexts(engine), ElementsAre("Яpaiş"));
  // Two of the three characters fit. The limit of 4 counts characters, as the bytes are well
  // beyond it.
  TypeText(engine, "牌桌上");
  EXPECT_EQ(field.text(), "Я牌桌ş");
  // Backspace removes the character before the caret, then Home and Delete remove the first,
  // leaving two.
  PressKey(engine, Key::Backspace);
  PressKey(engine, Key::Home);
  PressKey(engine, Key::Delete);

  // This Enter ends the editing and is used up by that; from the next key on the game hears its
  // buttons again.
  EXPECT_FALSE(Reaches(Key::Enter, "Play"));
  EXPECT_THAT(clicks, ElementsAre("牌ş"));
  EXPECT_FALSE(input.textEntry);
  EXPECT_TRUE(Reaches(Key::X, "Liar"));
}

TEST_F(ControlsTest, AMaskedInputShowsDotsAndEditingEndsWhenThePlayerLeavesIt) {
  TextInput& field = AddField();
  field.masked = true;
  ASSERT_TRUE(Click(field.object()));
  TypeText(engine, "şu");
  // One dot for each character, not for each byte.
  EXPECT_THAT(ShownTexts(engine), ElementsAre("••"));
  // A click elsewhere ends the first edit and switching the object off ends the second; each
  // reports the real text, not the dots.
  ClickAt(engine, {10, 10});
  field.Focus();
  field.object().SetActive(false);
  EXPECT_THAT(clicks, ElementsAre("şu", "şu"));
  EXPECT_FALSE(input.textEntry);
}

TEST_F(ControlsTest, AScrollViewTakesOverADragAndRevealsWhatTheKeysSelect) {
  ScrollView& view = Rect(root, "View", {0, 0}, {200, 120}).Add<ScrollView>();
  view.content = CreateRect(view.object(), "Content").Place(anchor::kTop, {0, 0}, {200, 0});
  view.content->fitHeight = true;
  view.content->object().Add<Stack>();
  const Object& first = AddButton(view.content->object(), "0").object();
  // The wheel acts where the pointer is, so the pointer is moved over the view first.
  input.Feed(PointerEvent{Action::Move, {640, 360}});
  input.Feed(WheelEvent{-1});
  engine.StepFrames();
  EXPECT_EQ(view.verticalPosition(), 1);  // it all fits

  for (const char* name : {"1", "2", "3"}) {
    AddButton(view.content->object(), name);
  }
  // The last button lies below the view's 120 units and is clipped, so it cannot be hit.
  EXPECT_FALSE(Click(engine, "3"));
  // The drag begins over the buttons, but the view takes it over: the content follows the finger
  // by 60, from 330 up to 270, and no button reports a click.
  Drag(engine, {640, 390}, {640, 330});
  EXPECT_FLOAT_EQ(CenterOf(first).y, 330 - 60);
  EXPECT_THAT(clicks, IsEmpty());
  // The view scrolls along with the selection, so the click that missed before now lands.
  PressKey(engine, Key::Down);
  PressKey(engine, Key::Down);
  EXPECT_TRUE(Click(engine, "3"));
}

// Whatever a widget keeps out of sight is not there for a finger, a click or a key: they reach what lies
// beneath, or nothing.
TEST_F(ControlsTest, WhatIsHiddenTakesNoPointerAndNoKey) {
  // Reads the test's flag through a reference, so changing veiled hides or shows the panel without
  // touching the widget.
  struct Veil : Widget {
    explicit Veil(const bool& drawn) : drawn(drawn) {}
    bool Hides() const override { return drawn; }
    const bool& drawn;
  };
  bool veiled = false;
  AddButton(root, "Below");
  Object& panel = Rect(root, "Panel", {0, 0}, {400, 200});
  panel.Add<Veil>(veiled);
  CanvasGroup& group = panel.Add<CanvasGroup>();
  const Button& front = AddButton(panel, "Front");
  const Object& peek = Rect(panel, "Peek", {0, -70}).Add<TouchButton>("Peek").object();

  const auto use = [&] {
    ClickAt(engine, CenterOf(front.object()));
    ClickAt(engine, CenterOf(peek));
    // Read before the next key press, whose frames would clear it.
    const bool peeked = input.ButtonUp("Peek");
    PressKey(engine, Key::Enter);
    return std::pair(std::exchange(clicks, {}), peeked);
  };
  using Used = std::pair<std::vector<std::string>, bool>;
  // Front is reported twice, once for the click and once for Enter.
  EXPECT_EQ(use(), (Used{{"Front", "Front"}, true}));
  // Both ways of hiding must act alike: the click in the middle falls through to Below, and the
  // one at Peek presses nothing.
  for (const auto& [what, veil, alpha] : {std::tuple("veiled", true, 1.0f), {"faded out", false, 0.0f}}) {
    SCOPED_TRACE(what);
    veiled = veil;
    group.alpha = alpha;
    EXPECT_EQ(use(), (Used{{"Below"}, false}));
    EXPECT_EQ(Selected(), "Below");
    // Tab finds no other stop while the panel is hidden, and moves to Front as soon as it shows
    // again.
    PressKey(engine, Key::Tab);
    EXPECT_EQ(Selected(), "Below");
    veiled = false;
    group.alpha = 1;
    PressKey(engine, Key::Tab);
    EXPECT_EQ(Selected(), "Front");
  }
}

TEST_F(ControlsTest, OnScreenControlsFeedButtonsAndAxesFromSeveralFingers) {
  input.BindDrag("Look", "Nod", 1);
  TouchButton& button = Rect(root, "Peek").Add<TouchButton>("Peek");
  Rect(root, "Model", {0, 200}).Add<DragArea>("Turn");
  // Finger 1 holds the button while finger 2 drags the model, which lies at 360 - 200 = 160 in
  // window coordinates.
  input.Feed(PointerEvent{Action::Press, {640, 360}, 1});
  input.Feed(PointerEvent{Action::Press, {640, 160}, 2});
  input.Feed(PointerEvent{Action::Move, {630, 160}, 2});
  engine.StepFrames();
  EXPECT_TRUE(input.ButtonDown("Peek"));
  EXPECT_LT(input.Axis("Turn"), 0);
  // The game's own drag axis stays at rest, because both fingers belong to controls.
  EXPECT_EQ(input.Axis("Look"), 0);

  // Switching a held control off lets go of its button, or the game would see it held without end.
  button.object().SetActive(false);
  engine.StepFrames();
  EXPECT_TRUE(input.ButtonUp("Peek"));
  button.object().SetActive(true);
  // An inactive control still catches the pointer but feeds no button; an invisible one lets the
  // pointer through.
  button.active = false;
  EXPECT_TRUE(Click(button.object()));
  EXPECT_FALSE(input.ButtonUp("Peek"));
  button.visible = false;
  EXPECT_FALSE(Click(button.object()));
}

}  // namespace
}  // namespace engine
