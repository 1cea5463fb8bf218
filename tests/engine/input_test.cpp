/*
 * Checks how Input turns raw key and pointer events into buttons and axes. Events are fed between
 * frames and take effect at the next step, so each test feeds, steps, and then reads that frame's
 * state.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  // Space works two buttons and Look has two keys, so both kinds of sharing are covered.
  InputTest() {
    input.Bind(Key::Space, "Look");
    input.Bind(Key::Space, "Select");
    input.Bind(Key::L, "Look");
  }

  // One frame's down, held and up.
  std::string NextFrame(std::string_view button) {
    engine.StepFrames();
    return {input.ButtonDown(button) ? 'D' : '-', input.ButtonHeld(button) ? 'H' : '-',
            input.ButtonUp(button) ? 'U' : '-'};
  }

  // Must be declared before input, which is taken from it.
  support::TestEngine engine;
  Input& input = engine.Service<Input>();
};

TEST_F(InputTest, AButtonIsHeldUntilItsLastKeyIsUp) {
  input.Feed(KeyEvent{Key::Space});
  EXPECT_EQ(NextFrame("Look"), "DH-");
  EXPECT_TRUE(input.ButtonDown("Select"));
  EXPECT_TRUE(input.KeyDown(Key::Space));

  input.Feed(KeyEvent{Key::Space});  // auto-repeat
  EXPECT_EQ(NextFrame("Look"), "-H-");

  // L goes down before Space comes up, so one of Look's keys is down throughout and no up is
  // reported.
  input.Feed(KeyEvent{Key::L});
  input.Feed(KeyEvent{Key::Space, false});
  engine.StepFrames();
  EXPECT_TRUE(input.KeyUp(Key::Space));
  EXPECT_EQ(NextFrame("Look"), "-H-");

  input.ReleaseAll();
  EXPECT_EQ(NextFrame("Look"), "--U");
  EXPECT_EQ(NextFrame("Look"), "---");
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
  input.TapButton("Look");
  // The press shows in one frame and the release in the next, although both came before the first.
  EXPECT_EQ(NextFrame("Look"), "DH-");
  EXPECT_EQ(NextFrame("Look"), "--U");
}

TEST_F(InputTest, ADragAddsUpToTheSameAtAnyFrameRate) {
  input.BindDrag("X", "Y", 6);
  for (const int frames : {5, 120}) {
    Vec2 total{0};
    input.Feed(PointerEvent{PointerEvent::Action::Press, {0, 700}});
    for (int frame = 1; frame <= frames; ++frame) {
      // The path runs 1280 to the right and 640 up, in 5 large moves or 120 small ones, within one
      // second either way.
      input.Feed(PointerEvent{PointerEvent::Action::Move,
                              Vec2(0, 700) + Vec2(1280, -640) * float(frame) / float(frames)});
      engine.Step(1.0 / frames);
      // The axis is a rate, so it is multiplied by the frame's time. A full width of 1280 counts
      // as 6, and half as much upwards as 3.
      total += Vec2(input.Axis("X"), input.Axis("Y")) * engine.clock().delta();
    }
    EXPECT_TRUE(input.KeyHeld(Key::MouseLeft));
    EXPECT_NEAR(total.x, 6, 1e-3);
    EXPECT_NEAR(total.y, 3, 1e-3);
    input.ReleaseAll();
    engine.StepFrames();
    EXPECT_EQ(input.Axis("X"), 0);
  }
}

}  // namespace
}  // namespace engine
