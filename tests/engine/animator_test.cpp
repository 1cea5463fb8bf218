/*
 * Checks the animator by stepping a test engine and reading the x position of a few nodes. The
 * shared puppet has a Body layer and a Head layer above it, and its clips move nodes through
 * separate ranges of x, so one number tells which clip is playing and how far it has come.
 * Stepping advances states and time, while poses are written only when PosedX asks for them.
 * Expected values therefore depend on both the steps taken and the moment of asking.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/anim/animation.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Moves the nodes along x, over one second.
ClipRef Slide(std::initializer_list<std::string> nodes, float from, float to) {
  // Every node gets the same two keys, at 0 and 1 second, so Slide({"Arm"}, 20, 30) is at 25 after
  // half a second. Equal ends give a clip that holds still.
  AnimationClip clip{.name = "Slide", .length = 1};
  for (const std::string& node : nodes) {
    clip.tracks.push_back({.node = node, .position = {{0, 1}, {{from, 0, 0}, {to, 0, 0}}}});
  }
  return std::make_shared<AnimationClip>(clip);
}

// Parameters are numbered in the order they are declared: Dead 0, Throw 1, Look 2. Both layers key
// Hat, while Arm belongs to Body alone and Head to the Head layer alone, which lets the tests tell
// overriding from leaving alone. Most fades are 0, so that a change shows in full at once.
ControllerRef Puppet() {
  auto controller = std::make_shared<AnimatorController>();
  controller->Bool("Dead").Trigger("Throw").Integer("Look");
  auto& body = controller->AddLayer("Body");
  body.Loop("Idle", Slide({"Arm", "Hat"}, 0, 1)).Once("Throw", Slide({"Arm"}, 10, 10));
  body.Once("Dead", Slide({"Arm"}, 20, 30));
  body.From("Idle", "Throw").If("Throw").Fade(0);
  body.From("Throw", "Idle").AtExit();
  body.FromAny("Dead").If("Dead").Fade(0);
  auto& head = controller->AddLayer("Head");
  head.Empty("Free").Once("Nod", Slide({"Head", "Hat"}, 4, 4));
  head.From("Free", "Nod").IfEqual("Look", 2).Fade(0);
  head.From("Nod", "Free").IfEqual("Look", 0).Fade(0);
  return controller;
}

class Animating : public testing::Test {
 protected:
  float PosedX(const Object& node) {
    ApplyPoses(engine_);
    return node.localPosition().x;
  }

  // Members are initialised in this order: the engine has to exist before its objects, and the
  // whole tree stands before the animator is added.
  support::TestEngine engine_;
  Object& root_ = engine_.world().Create("Puppet");
  Object& arm_ = root_.CreateChild("Arm");
  Object& head_ = root_.CreateChild("Head");
  Object& hat_ = head_.CreateChild("Hat");
  Animator& animator_ = root_.Add<Animator>(Puppet());
};

TEST_F(Animating, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  animator_.SetTrigger("Throw");
  engine_.Step(0.1);
  EXPECT_EQ(animator_.CurrentState(), "Throw");
  EXPECT_FALSE(animator_.GetBool("Throw"));

  // Throw has no transition that uses this second trigger, so it stays set until the clip ends and
  // Idle can take it. After that it is spent, and the puppet comes to rest in Idle.
  animator_.SetTrigger("Throw");
  engine_.Step(0.9);
  EXPECT_EQ(animator_.CurrentState(), "Throw");
  engine_.Step(0.2);
  EXPECT_EQ(animator_.CurrentState(), "Idle");
  engine_.Step(0.1);
  EXPECT_EQ(animator_.CurrentState(), "Throw");
  engine_.StepSeconds(3);
  EXPECT_EQ(animator_.CurrentState(), "Idle");
  EXPECT_EQ(arm_.localPosition().x, 0) << "nobody has asked for a pose";
}

TEST_F(Animating, AnAnyStateTransitionComesFirstAndDoesNotRestartItsState) {
  animator_.SetTrigger("Throw");
  animator_.SetBool("Dead", true);
  // A step of no time takes the transition without advancing the clip, so the next half second
  // gives exactly 20 + 10 * 0.5 = 25. Had the trigger won, the arm would be at 10.
  engine_.Step(0);
  engine_.Step(0.5);
  EXPECT_FLOAT_EQ(PosedX(arm_), 25);
  // Dead is still true here; entering the state again would send the arm back towards 20 instead
  // of leaving it at the clip's end.
  engine_.StepSeconds(2);
  EXPECT_FLOAT_EQ(PosedX(arm_), 30);
}

TEST_F(Animating, LoopsAndCrossFades) {
  // The one-second loop has gone round twice, which leaves 0.25.
  engine_.Step(2.25);
  EXPECT_FLOAT_EQ(PosedX(arm_), 0.25F);

  animator_.CrossFade("Throw", 0.5F);
  engine_.Step(0.25);
  // Halfway through the fade, Idle has itself moved on from 0.25 to 0.5, and is mixed equally with
  // Throw's 10 to give 5.25.
  EXPECT_FLOAT_EQ(PosedX(arm_), (0.5F + 10) / 2);
  engine_.Step(0.25);
  EXPECT_FLOAT_EQ(PosedX(arm_), 10);
}

TEST_F(Animating, AClipKeysTheAnimatorsOwnObjectAsWellAsThoseBelow) {
  Object& pivot = engine_.world().Create("Pivot");
  Object& chin = pivot.CreateChild("Chin");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Head").Loop("Nod", Slide({"Pivot", "Chin"}, 3, 3));
  pivot.Add<Animator>(controller);
  engine_.Step(0.5);
  EXPECT_FLOAT_EQ(PosedX(pivot), 3);
  EXPECT_FLOAT_EQ(PosedX(chin), 3);
}

TEST_F(Animating, ALayerOverridesOnlyWhatItKeysAndHandsItBackToGameCode) {
  head_.SetLocalPosition({2, 0, 0});
  animator_.SetInteger("Look", 2);
  engine_.Step(0.5);
  EXPECT_FLOAT_EQ(PosedX(head_), 4);
  EXPECT_FLOAT_EQ(PosedX(arm_), 0.5F);

  // No lower layer keys Head, so half weight mixes the clip with the position set by game code: (2
  // + 4) / 2 = 3. Hat is keyed by Idle below, so it mixes with that layer's 0.5 instead.
  animator_.SetLayerWeight(1, 0.5F);
  EXPECT_FLOAT_EQ(PosedX(head_), 3);
  EXPECT_FLOAT_EQ(PosedX(hat_), (0.5F + 4) / 2);

  animator_.SetInteger("Look", 0);
  engine_.Step(0);
  EXPECT_FLOAT_EQ(PosedX(head_), 2);
  // With the layer in its empty state, a new position must stick and not be overwritten by the
  // remembered 2.
  head_.SetLocalPosition({7, 0, 0});
  EXPECT_FLOAT_EQ(PosedX(head_), 7);
}

TEST_F(Animating, StandsStillWhileDisabledAndStartsAfreshWithItsObject) {
  animator_.SetBool("Dead", true);
  engine_.Step(0);
  animator_.SetEnabled(false);
  engine_.Step(0.5);
  EXPECT_EQ(PosedX(arm_), 0);
  animator_.SetEnabled(true);
  // Exactly 20 shows that the half second spent disabled did not count; otherwise it would be 25.
  EXPECT_EQ(PosedX(arm_), 20);

  root_.SetActive(false);
  root_.SetActive(true);
  // Dead was true before the object was switched off. Idle after this step shows that parameters
  // are reset along with states, since the any-state transition would otherwise fire again.
  engine_.Step(0);
  EXPECT_EQ(animator_.CurrentState(), "Idle");
}

TEST_F(Animating, ReportsOnlyRealChangesAndIgnoresWhatItLacks) {
  std::vector<std::pair<int, int>> changes;
  animator_.parameterChanged.Add([&](int index, int value) { changes.emplace_back(index, value); });
  animator_.SetInteger("Look", 2);
  animator_.SetInteger("Look", 2);
  animator_.SetBool("Absent", true);
  // Index 3 is one past the last parameter, Look at 2, and must be ignored just like an unknown
  // name.
  animator_.SetParameter(3, 1);
  animator_.Play("Absent");
  EXPECT_THAT(changes, ElementsAre(Pair(2, 2)));
  EXPECT_EQ(animator_.CurrentState(), "Idle");
  EXPECT_THROW(AnimatorController().AddLayer("Body").Empty("Idle").FromAny("Absent"), AssetError);
}

TEST_F(Animating, AFunctionClipAlwaysGetsToWriteItsLastPose) {
  const ClipRef clip = AnimationClip::Procedural("Deal", 1, [](Object& object, float time) {
    object.SetLocalPosition({time, 0, 0});
  });
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Deal").Once("Deal", clip).Empty("Done").From("Deal", "Done").AtExit();
  animator_.SetController(controller);
  auto& animation = arm_.Add<Animation>();
  animation.clips = {clip};
  ASSERT_TRUE(animation.Play("Deal"));

  // The clip runs out with no pose asked for on the way, yet its function must still be called
  // with the end time of 1. The animator drives the root and the Animation component the arm, so
  // both players are covered.
  engine_.StepSeconds(2);
  EXPECT_FALSE(animation.IsPlaying());
  for (Object* object : {&root_, &arm_}) {
    EXPECT_EQ(PosedX(*object), 1);
  }
  // Once that last pose is written, the function must not run again, so positions set by game code
  // stay at 5.
  for (Object* object : {&root_, &arm_}) {
    object->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(PosedX(*object), 5);
  }
}

}  // namespace
}  // namespace engine
