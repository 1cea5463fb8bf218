/*
 * Runs the dice sample on a test engine and checks what a roll leaves behind: faces reported,
 * texts, resting height, sound and animation. The fixture steps the sample before it looks for the
 * screen, then subscribes to both dice, whose landings share one list in the order they happen.
 * Tests roll by the button or on a die directly, step the time and read that list.
 */
#include <set>

#include <gmock/gmock.h>

#include "samples/dice/dice_roller_2d.h"
#include "samples/samples.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace quibbet::samples {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DiceSample : public testing::Test {
 protected:
  DiceSample() {
    SetUpDiceSample(engine);
    engine.StepFrames();
    screen = engine.world().FindAll<DiceRollerUI>().at(0);
    for (int index : {0, 1}) {
      Die(index).OnRoll.Add([this](int face) { landed.push_back(face); });
    }
  }

  DieRoller2D& Die(int index) { return *screen->_diceRoller->_dice.at(index); }
  bool AwaitLandings(std::size_t count) {
    return engine.StepUntil([&] { return landed.size() >= count; });
  }

  support::TestEngine engine;
  DiceRollerUI* screen = nullptr;
  std::vector<int> landed;
};

TEST_F(DiceSample, EveryThrowEndsOnTheFloorWithItsSumAndDoubles) {
  const float floor = Die(0).object().localPosition().y;
  std::set<int> faces;
  int doubles = 0;
  for (int roll = 0; roll < 40; ++roll) {
    // AwaitLandings looks at the whole length of the list, so the last throw's two faces have to
    // go first.
    landed.clear();
    ASSERT_TRUE(support::Click(engine, "Roll"));
    EXPECT_EQ(screen->_resultsText->text(), "");
    ASSERT_TRUE(AwaitLandings(2));
    EXPECT_EQ(screen->_resultsText->text(), fmt::format("You rolled a {}", landed[0] + landed[1]));
    EXPECT_EQ(screen->_doublesText->text(), landed[0] == landed[1] ? "Doubles!" : "");
    EXPECT_NEAR(Die(0).object().localPosition().y, floor, 8);
    faces.insert(landed.begin(), landed.end());
    doubles += landed[0] == landed[1] ? 1 : 0;
  }
  // Forty throws give 80 faces. The set sorts them and drops repeats, so this holds only if all
  // six came up.
  EXPECT_THAT(faces, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_GT(doubles, 0);
}

TEST_F(DiceSample, ADieBouncesAudiblyAndThenLandsOnceOnTheFaceItWasGiven) {
  Die(0).RollDie(4);
  engine.StepSeconds(1);
  const AudioSource& sound = *Die(0).object().Get<AudioSource>();
  // The sound is caught while nothing has landed yet, so it belongs to a bounce and not to the
  // landing.
  ASSERT_TRUE(engine.StepUntil([&] { return sound.isPlaying(); }));
  EXPECT_THAT(landed, IsEmpty());

  engine.StepSeconds(8);
  EXPECT_THAT(landed, ElementsAre(4));
  EXPECT_EQ(Die(0).object().Get<Animator>()->CurrentState(), "LandOn4");
  EXPECT_FALSE(screen->_diceRoller->Doubles()) << "the other die has not reported";
}

TEST_F(DiceSample, ATimedRollLastsItsTimeAndAFaceThatDoesNotExistIsRefused) {
  // Without physics a roll takes two seconds: nothing has landed at 1.95 s, and the face is there
  // at 2.05 s.
  Die(0)._usePhysics = Die(1)._usePhysics = false;
  Die(0).RollDie(3);
  Die(1).RollDie(7);
  Die(1).RollDie(-1);
  engine.StepSeconds(1.95);
  EXPECT_THAT(landed, IsEmpty());
  engine.StepSeconds(0.1);
  EXPECT_THAT(landed, ElementsAre(3));
  // Neither 7 nor -1 started a roll, so this die has no result and added nothing to the list.
  EXPECT_EQ(Die(1).Result(), 0);
}

}  // namespace
}  // namespace quibbet::samples
