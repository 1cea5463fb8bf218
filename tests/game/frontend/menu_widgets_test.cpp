/*
 * Drives the menu widgets with simulated keys, clicks and drags on a test canvas. The fixture
 * builds two pages under one parent, and a StateManager switches between them by their CanvasType
 * while an animator plays the way out and in. Tests add their own items to Home before the first
 * Settle, then step the engine and check selection, text and position.
 */
#include <gmock/gmock.h>

#include "game/frontend/widgets/menu_input.h"
#include "game/frontend/widgets/scrolling.h"
#include "game/frontend/widgets/value_widgets.h"
#include "support/test_canvas.h"

namespace quibbet {
namespace {

using namespace support;
using testing::ElementsAre;

// Two pages: Home, with a button that leads to Options, and Options, which leads back.
class MenuWidgets : public CanvasTest {
 protected:
  MenuWidgets() {
    AnimatorController states;
    states.AddLayer("Page").Empty("idle").Empty("out_canvas").Empty("in_canvas");
    manager.CanvasAnimator =
        root.Add<Animator>(std::make_shared<const AnimatorController>(std::move(states)));
    manager.States = {pages};
    // The pages start hidden and no test turns their parent on, so a selected HomeButton after
    // Settle shows that the widgets did it.
    pages.SetActive(false);
    // Home's type serves both as the first page and as the place where Options goes back to.
    manager.FirstCanvas = options.previousCanvas = home.canvasType;
    home.StartSelectable->object().Add<StateSwitcher>().ChangeCanvasTo = options.canvasType;
    root.Add<UIInputManager>();
  }

  StateController& AddPage(const std::string& name, bool canGoBack) {
    auto& page = Rect(pages, name).Add<StateController>();
    page.canvasType = std::make_shared<const CanvasType>(name, canGoBack);
    page.StartSelectable = Rect(page.object(), name + "Button", {0, 300}).Add<Button>();
    return page;
  }

  Object& AddItem(ItemController::itemTypes type) {
    Object& item = Rect(home.object(), "Item");
    item.Add<Button>();
    item.Add<ItemController>(type);
    return item;
  }

  HorizontalSelector& AddSelector(std::vector<std::string> data) {
    Object& body = Rect(AddItem(ItemController::itemTypes::HorizontalSelector), "Selector");
    Rect(body, "btn_left", {-200, 0}).Add<Button>();
    Rect(body, "btn_right", {200, 0}).Add<Button>();
    // The question mark lets a test tell a text that was cleared from one that was not touched.
    Rect(body, "txt_text").Add<Text>("?");
    auto& selector = body.Add<HorizontalSelector>();
    selector.data = std::move(data);
    return selector;
  }

  // Long enough for a page switch or a switch handle's travel to finish; checks made before it see
  // the state halfway.
  void Settle() { engine.StepSeconds(0.3); }

  // These initializers run in the order of declaration and before the constructor body. AddPage
  // puts its page under pages, so pages must stay above home and options.
  StateManager& manager = root.Add<StateManager>();
  Object& pages = Rect(root, "Pages");
  StateController& home = AddPage("Home", false);
  StateController& options = AddPage("Options", true);
};

TEST_F(MenuWidgets, PagesSwitchForwardAndBackWithTheirAnimation) {
  Settle();
  EXPECT_EQ(Selected(), "HomeButton");
  PressKey(engine, Key::Escape);
  EXPECT_EQ(manager.CanvasAnimator->CurrentState(), "in_canvas");  // Home has no way back

  PressKey(engine, Key::Enter);
  EXPECT_EQ(manager.CanvasAnimator->CurrentState(), "out_canvas");
  // The old page stays visible while out_canvas plays and is hidden once the next one comes in.
  EXPECT_TRUE(home.object().active());
  Settle();
  EXPECT_EQ(manager.CanvasAnimator->CurrentState(), "in_canvas");
  EXPECT_EQ(Selected(), "OptionsButton");
  EXPECT_FALSE(home.object().active());

  PressKey(engine, Key::Escape);
  PressKey(engine, Key::Escape);  // before the first has taken effect
  Settle();
  EXPECT_TRUE(home.object().active() && !options.object().active());
  // Two quick presses count as one step back: Home is shown and Options is the page that was left.
  EXPECT_EQ(manager.PreviousCanvas.Get(), &options);
}

TEST_F(MenuWidgets, ASwitchToAMissingPageWarnsAndShowsNothing) {
  Settle();
  // A fresh CanvasType belongs to no page. Home is hidden at once, yet ActiveCanvas still points
  // to it.
  manager.GoToNextCanvas(std::make_shared<const CanvasType>());
  EXPECT_THAT(engine.warnings, ElementsAre("The next canvas was not found!"));
  EXPECT_FALSE(home.object().active());
  EXPECT_EQ(manager.ActiveCanvas.Get(), &home);
}

TEST_F(MenuWidgets, ASelectorWrapsRoundByClicksAndKeys) {
  HorizontalSelector& selector = AddSelector({"Low", "Medium", "High"});
  Settle();
  EXPECT_TRUE(Click(engine, "btn_left"));
  EXPECT_EQ(selector.text->text(), "High");
  // Keys act on the selected item, which is the parent of the selector's own object. From High,
  // two steps right wrap to Low and then reach Medium; the value of -0.5 after them moves nothing.
  events.Select(selector.object().parent());
  PressKey(engine, Key::Right);
  PressKey(engine, Key::Right);
  root.Get<UIInputManager>()->changeSliderValue(-0.5f, 0);
  EXPECT_EQ(selector.value(), "Medium");
}

TEST_F(MenuWidgets, ASelectorWithoutOptionsShowsNothing) {
  const HorizontalSelector& selector = AddSelector({});
  Settle();
  EXPECT_TRUE(Click(engine, "btn_left"));
  EXPECT_EQ(selector.text->text(), "");
}

TEST_F(MenuWidgets, SubmitFlipsASwitchWhoseHandleTravelsToTheOtherSide) {
  Object& item = AddItem(ItemController::itemTypes::Toggle);
  Object& body = Rect(item, "Switch");
  body.Add<Toggle>();
  auto& handler = body.Add<SwitchHandler>();
  handler.HandleImage = Rect(body, "Handle", {-20, 0}).Get<RectTransform>();
  handler.indicator = Rect(body, "Indicator").Add<Text>();
  Settle();

  events.Select(&item);
  PressKey(engine, Key::Enter);
  EXPECT_EQ(handler.indicator->text(), "ON");
  // The label changes at once, but the handle is still on the left half of its way from -20 to 20.
  EXPECT_LT(handler.HandleImage->anchoredPosition.x, 0);
  Settle();
  EXPECT_EQ(handler.HandleImage->anchoredPosition.x, 20);

  PressKey(engine, Key::Enter);
  // Hiding the item cuts the travel short, and the handle must then stand at its end position
  // instead of halfway.
  item.SetActive(false);
  item.SetActive(true);
  EXPECT_EQ(handler.HandleImage->anchoredPosition.x, -20);
}

TEST_F(MenuWidgets, TheSelectionComesBackAfterAClickOnNothing) {
  root.Add<UIAlwaysSelect>();
  Settle();
  // The corner of the screen holds no control, so this click would otherwise leave nothing
  // selected.
  ClickAt(engine, {5, 5});
  EXPECT_EQ(Selected(), "HomeButton");
}

TEST_F(MenuWidgets, AListGlidesOnlyToASelectionOutsideItsView) {
  auto& view = Rect(home.object(), "View", {0, 0}, {200, 120}).Add<ScrollView>();
  view.object().Add<UIScrollToSelection>();
  view.content = CreateRect(view.object(), "Content").Place(anchor::kTop, {0, 0}, {200, 0});
  view.content->fitHeight = true;
  Object& content = view.content->object();
  content.Add<Stack>();
  Settle();

  // Each new row of 60 is selected; the first two fit exactly.
  for (const float bottomRow : {330.0f, 390.0f, 390.0f, 390.0f}) {
    // The view is 120 high around the screen's middle at 360, so with y running down it spans 300
    // to 420. Row centres of 330 and 390 fit; each later row starts below the view and is brought
    // up until its centre is at 390.
    Object& row = Rect(content, "Row");
    events.Select(&row);
    engine.StepSeconds(1);
    EXPECT_NEAR(CenterOf(row).y, bottomRow, 0.1);
  }
  events.Select(content.Child(1));
  engine.StepSeconds(1);
  // Four rows make 240, which leaves 120 to scroll. Showing the second row at the top takes an
  // offset of 60, hence 0.5, where 1 is the top of the list.
  EXPECT_NEAR(view.verticalPosition(), 0.5, 0.01);

  // The relay lies 400 to the right of the middle, outside the view, so the drag can move the list
  // only through MainScroll.
  Rect(home.object(), "Relay", {400, 0}).Add<FixScrollRect>().MainScroll = view;
  events.Select(nullptr);
  Drag(engine, {1040, 360}, {1040, 420});
  EXPECT_GT(view.verticalPosition(), 0.9);
}

}  // namespace
}  // namespace quibbet
