/*
 * Checks layout, text shaping and the draw list of canvases. The tests build objects under the
 * fixture's root, then read back frames, sizes or the items of BuildDrawList. Layout and
 * visibility are judged from those results, with positions in window pixels counted from the top
 * left. The expected numbers rest on a canvas that measures 1280 by 720 at scale 1.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_canvas.h"

namespace engine {
namespace {

using support::CanvasTest;
using support::CenterOf;
using support::ShownTexts;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CanvasTest, AnchorsSpreadToTheEdgesOfAnyWindow) {
  const Object& corner = CreateRect(root, "Corner").Place(anchor::kTopRight, {-20, -10}, {100, 50}).object();
  // The scale is the smaller of width / 1280 and height / 720. For 640 by 480 that is 0.5, not
  // 0.67, so the margins of 20 and 10 become 10 and 5; for 3360 by 1440 it is 2, not 2.625, and
  // they become 40 and 20.
  const std::pair<Resolution, Box> cases[] = {
      {{1280, 720}, {{1160, 10}, {1260, 60}}},
      {{640, 480}, {{580, 5}, {630, 30}}},
      {{3360, 1440}, {{3120, 20}, {3320, 120}}},
  };
  for (const auto& [window, bounds] : cases) {
    engine.Service<Screen>().window = window;
    EXPECT_EQ(FrameOf(corner)->screenBounds(), bounds) << window.width;
  }
}

TEST_F(CanvasTest, AColumnFitsItsWrappedTextAndClosesUpOverHiddenChildren) {
  Object& column = Rect(root, "Column", {0, 0}, {220, 0});
  column.Get<RectTransform>()->fitHeight = true;
  Stack& stack = column.Add<Stack>(Stack::Direction::Column, 5.0f);
  stack.padding = Insets::All(10);
  // Children take the column's width less its padding, 220 - 2 * 10 = 200, which is why First
  // loses its own width of 10.
  stack.stretchAcross = true;
  Object& first = Rect(column, "First", {0, 0}, {10, 40});
  Object& prose = Rect(column, "Prose");
  prose.Get<RectTransform>()->fitHeight = true;
  prose.Add<Text>(std::string(50, 'x'), TextStyle{.size = 20});  // three lines of 24

  EXPECT_EQ(SizeOf(first), Vec2(200, 40));
  EXPECT_FLOAT_EQ(SizeOf(column).y, 10 + 40 + 5 + 72 + 10);
  // Half of First, the gap, and half of the 72 high prose.
  EXPECT_FLOAT_EQ(CenterOf(prose).y - CenterOf(first).y, 20 + 5 + 36);
  first.SetActive(false);
  // With First hidden, the prose alone lies between equal paddings, so its centre is the column's
  // own, the middle of a 720 high window. A gap kept for the hidden child would shift it.
  EXPECT_FLOAT_EQ(CenterOf(prose).y, 360);
}

TEST_F(CanvasTest, OnlyRichRunsAreReadForTags) {
  Text& text = Rect(root, "Line").Add<Text>();
  // This run is parsed: the colour and the sprite are taken out as tags, while the unknown <b>
  // stays as text.
  text.SetRichText("<color=#ff0000>Ann<sprite=1><b>: ");
  // Appended text is literal, so its tags stay readable, and the byte that is not valid UTF-8
  // turns into U+FFFD.
  text.Append("</color><color=red><sprite=0>\xFF");
  engine.StepFrames();

  const DrawList list = BuildDrawList(engine);
  ASSERT_EQ(list.size(), 1);  // the sprite is not in the set
  const TextBlock& block = std::get<TextShape>(list[0].shape)->block;
  EXPECT_EQ(block.text, "Ann\uFFFC<b>: </color><color=red><sprite=0>\uFFFD");
  EXPECT_EQ(block.sprites.size(), 1);
  ASSERT_EQ(block.colors.size(), 1);
  EXPECT_EQ(block.colors[0].color, Color::Hex(0xFF0000));
  // The colour left open in the rich run ends with that run and does not spill into the appended
  // text.
  EXPECT_EQ(block.colors[0].end, block.text.find("</color>"));
}

TEST_F(CanvasTest, TextIsShapedOnlyWhenDrawnAndShrinksToFit) {
  int measured = 0;
  // Counts each measurement, then answers with the usual estimate.
  engine.Service<Typesetter>().measure = [&](const TextBlock& block) {
    return ++measured, EstimateText(block);
  };
  Text& text = Rect(root, "Label", {0, 0}, {100, 30}).Add<Text>("", TextStyle{.size = 24, .minSize = 8});
  text.SetText("Sixteen letters!");
  engine.StepFrames(3);
  // Three frames have passed, but nothing has asked for a draw list yet.
  EXPECT_EQ(measured, 0);

  const Vec2 size = BuildDrawList(engine).at(0).frame.size;
  // The text must fit its 100 by 30 box, with one unit of slack, and the lower bound on the width
  // keeps it from shrinking to next to nothing.
  EXPECT_TRUE(size.x <= 101 && size.y <= 31 && size.x > 40);

  measured = 0;
  // Setting an equal text and changing the alpha leave the shape alone, so the new colour is drawn
  // without another measurement.
  text.SetText("Sixteen letters!");
  text.style.color.a = 0.5f;
  EXPECT_EQ(BuildDrawList(engine).at(0).color.a, 0.5f);
  EXPECT_EQ(measured, 0);
}

TEST_F(CanvasTest, WhatIsFadedOutOrClippedAwayIsNotDrawn) {
  Object& faded = Rect(root, "Faded");
  faded.Add<CanvasGroup>().alpha = 0;
  Rect(faded, "Label").Add<Text>("faded");
  Object& window = Rect(root, "Window");
  window.Add<Clip>();
  Rect(window, "Inside").Add<Text>("inside");
  Rect(window, "Outside", {0, 100}).Add<Text>("outside");
  Object& back = engine.world().Create("Back");
  // The lower order puts this canvas beneath the root's although it is created last, hence
  // "behind" comes first in the list.
  back.Add<Canvas>(-1);
  Rect(back, "Label").Add<Text>("behind");
  EXPECT_THAT(ShownTexts(engine), ElementsAre("behind", "inside"));
}

TEST_F(CanvasTest, EveryImageIsListedWhereItWouldBeShownHiddenOrNot) {
  const auto picture = Picture::FromPixels({1, 1, {255, 255, 255, 255}});
  Object& hidden = Rect(root, "Hidden", {0, 0}, {300, 100});
  hidden.Add<Image>().sprite = picture;
  Rect(hidden, "Label").Add<Text>("hidden");
  Object& inner = Rect(hidden, "Inner", {0, 0}, {50, 50});
  inner.Add<Image>().sprite = picture;
  hidden.SetActive(false);
  Object& faded = Rect(root, "Faded", {0, 200}, {80, 40});
  faded.Add<CanvasGroup>().alpha = 0;
  faded.Add<Image>().sprite = picture;

  engine.StepFrames();
  EXPECT_TRUE(BuildDrawList(engine).empty());
  // Images are listed whether their object is off or faded out; the hidden text is not among them.
  const DrawList every = ListEveryImage(engine);
  std::vector<Vec2> sizes;
  for (const DrawItem& item : every) {
    EXPECT_TRUE(std::holds_alternative<ImageShape>(item.shape));
    sizes.push_back(item.frame.size);
  }
  EXPECT_THAT(sizes, testing::UnorderedElementsAre(Vec2(300, 100), Vec2(50, 50), Vec2(80, 40)));
  // Remembers where the image is said to lie while it is off, to compare it with where it is drawn
  // once it is on.
  const Box hiddenAt = std::ranges::find(every, Vec2(300, 100), [](const DrawItem& item) {
                         return item.frame.size;
                       })->frame.screenBounds();
  hidden.SetActive(true);
  EXPECT_EQ(BuildDrawList(engine).at(0).frame.screenBounds(), hiddenAt);
}

TEST_F(CanvasTest, AWorldLabelFollowsItsObjectWhileThatIsInFrontOfTheCamera) {
  engine.world().Create("Camera").Add<Camera>();
  Object& head = engine.world().Create("Head");
  Object& plate = head.CreateChild("Plate");
  plate.Add<WorldCanvas>();
  Object& label = Rect(plate, "Name");
  label.Add<Text>("Ann");

  // The camera looks along negative z, so -3 is in front of it and 3 behind.
  head.SetLocalPosition({0.5f, 0.5f, -3});
  EXPECT_THAT(ShownTexts(engine), ElementsAre("Ann"));
  // Right of and above the middle of the window at (640, 360), as the head is off to the right and
  // up.
  EXPECT_TRUE(CenterOf(label).x > 700 && CenterOf(label).y < 300);
  head.SetActive(false);
  EXPECT_THAT(ShownTexts(engine), IsEmpty());
  head.SetActive(true);
  head.SetLocalPosition({0, 0, 3});
  EXPECT_THAT(ShownTexts(engine), IsEmpty());
}

}  // namespace
}  // namespace engine
