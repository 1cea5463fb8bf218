/*
 * Pins down the order in which components wake, start and die, and how handles, scene loads,
 * routines, transforms and host messages behave from frame to frame. A Reporter writes its
 * callbacks and routine steps into the fixture's notes, and the tests compare that list after
 * stepping the engine. The last test runs two engines in one process to show that their state is
 * separate.
 */
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/scene/tween.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::TestEngine;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Writes one line per event, with the object's name in front, so that a list of notes shows both
// what happened and to whom. The notes belong to the fixture and are held by reference, so they
// must outlive the component.
class Reporter : public Component {
 public:
  explicit Reporter(Notes& notes) : notes_(notes) {}

  // Waits one scaled second, then runs Inner, which waits one real second, and goes on when Inner
  // has ended. The nested wait shows that an awaited routine holds up its caller.
  Routine Schedule() {
    Note("began");
    co_await Seconds{1};
    co_await Inner();
    Note("ended");
  }

 private:
  Routine Inner() {
    Note("scaled");
    co_await RealSeconds{1};
    Note("real");
  }
  void Note(std::string_view what) { notes_.push_back(fmt::format("{} {}", object().name(), what)); }
  void OnAwake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Notes& notes_;
};

struct Counter : Component {
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

class SceneTest : public testing::Test {
 protected:
  // Steps a frame so that the wake, enable and start notes are already written, then drops them. A
  // test that begins here sees just what it causes itself.
  Reporter& AddStarted(std::string name) {
    Reporter& reporter = engine.world().Create(std::move(name)).Add<Reporter>(notes);
    engine.StepFrames();
    notes.clear();
    return reporter;
  }
  Notes TakeNotes() { return std::exchange(notes, {}); }

  // Declared before the engine and so destroyed after it, since the engine's reporters keep a
  // reference to this list.
  Notes notes;
  TestEngine engine;
};

TEST_F(SceneTest, ComponentsWakeAfterTheBuildAndOnlyOnActiveObjects) {
  Handle<Object> hidden;
  engine.world().Instantiate("a", [&](Object& root) {
    root.Add<Reporter>(notes);
    hidden = root.CreateChild("b");
    hidden->Add<Reporter>(notes);
    hidden->SetActive(false);
    // Nothing may wake while the object is still being built, or a component could run before its
    // siblings and children exist.
    EXPECT_THAT(notes, IsEmpty());
  });
  EXPECT_THAT(TakeNotes(), ElementsAre("a awake", "a enable"));
  EXPECT_EQ(engine.world().Find("b"), nullptr);

  // Waking and enabling were put off for the inactive child, and its start comes after that of the
  // root. Two frames are stepped to show that no callback is repeated.
  hidden->SetActive(true);
  engine.StepFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("b awake", "b enable", "a start", "b start"));
}

TEST_F(SceneTest, AHandleGoesNullAtTheEndOfTheFrameAndStaysSoWhenItsSlotIsReused) {
  const Handle<Reporter> reporter = AddStarted("a");
  const Handle<Object> child = reporter->object().CreateChild("child");
  reporter->object().Destroy();
  // Destroy takes effect at the end of the frame, so both handles still hold here, the child's
  // included.
  EXPECT_TRUE(reporter && child);

  engine.StepFrames();
  EXPECT_THAT(notes, ElementsAre("a disable", "a destroy"));
  // The same kinds of object are made again to take the freed slots. The old handles must stay
  // null and not point to the newcomers.
  AddStarted("b").object().CreateChild("child");
  EXPECT_FALSE(reporter || child);
}

TEST_F(SceneTest, ALoadKeepsOnlyPersistentObjects) {
  engine.scenes().Register("next", [](World& world) { world.Create("new"); });
  engine.world().Create("kept").MakePersistent();
  engine.world().Create("gone");
  // A scene that was not registered is reported as one error and leaves the current world in
  // place.
  engine.scenes().Load("nowhere");
  engine.StepFrames();
  EXPECT_NE(engine.world().Find("gone"), nullptr);
  EXPECT_EQ(engine.errors.size(), 1u);

  const auto load = engine.scenes().LoadInBackground("next");
  ASSERT_TRUE(engine.StepUntil([&] { return load->done; }));
  EXPECT_EQ(engine.scenes().active(), "next");
  EXPECT_TRUE(engine.world().Find("kept") && engine.world().Find("new") && !engine.world().Find("gone"));
}

TEST_F(SceneTest, ARoutineKeepsItsScheduleToTheFrameAndOnlyRealWaitsOutlastAStoppedClock) {
  Reporter& reporter = AddStarted("a");
  reporter.Start(reporter.Schedule());
  // One frame short of the scaled second at 60 frames a second, so the routine is still in its
  // first wait.
  engine.StepFrames(59);
  EXPECT_THAT(TakeNotes(), ElementsAre("a began"));

  engine.clock().scale = 0;
  // With the scale at 0 the scaled wait makes no progress, however long the engine runs. The
  // single frame at scale 1 below supplies the missing time, and the real wait then ends within 60
  // frames on a stopped clock.
  engine.StepSeconds(5);
  EXPECT_THAT(notes, IsEmpty());
  engine.clock().scale = 1;
  engine.StepFrames();
  engine.clock().scale = 0;
  engine.StepFrames(60);
  EXPECT_THAT(notes, ElementsAre("a scaled", "a real", "a ended"));
}

TEST_F(SceneTest, ARoutineEndsWhenStoppedOrWithItsObjectButOutlivesDisabling) {
  std::vector<Reporter*> reporters;
  std::vector<RoutineId> ids;
  int finished = 0;
  for (int i = 0; i < 4; ++i) {
    reporters.push_back(&AddStarted("a"));
    // Each routine sets its own bit, so the final value tells which of them finished: 0b1000 is
    // the fourth alone, whose component was disabled. Switching the second one's object off ended
    // its routine, and switching it on again did not revive it.
    ids.push_back(reporters[i]->Start(After(1, [&finished, i] { finished |= 1 << i; })));
  }
  reporters[0]->Stop(ids[0]);
  reporters[1]->object().SetActive(false);
  reporters[1]->object().SetActive(true);
  reporters[2]->Destroy();
  reporters[3]->SetEnabled(false);
  engine.StepSeconds(2);
  EXPECT_EQ(finished, 0b1000);
}

TEST_F(SceneTest, AChildFollowsItsParentAndEulerAnglesComeBack) {
  Object& parent = engine.world().Create("parent");
  Object& child = parent.CreateChild("child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.worldPosition(), Vec3(0, 0, 1));
  // A quarter turn about y carries the child's local (0, 0, 1) to (1, 0, 0) in the world.
  parent.SetLocalEuler({0, 90, 0});
  EXPECT_NEAR(child.worldPosition().x, 1, 1e-5);

  child.SetLocalEuler({20, -130, 75});
  EXPECT_LT(glm::distance(child.localEuler(), Vec3(20, -130, 75)), 1e-3);
  EXPECT_THROW(parent.Require("stranger"), AssetError);
}

TEST_F(SceneTest, TheHostReachesAMethodByItsObjectsNameInTheNextFrame) {
  Host& host = engine.Service<Host>();
  host.Expose(AddStarted("a"), "Answer", [this](const std::string& text) { notes.push_back(text); });
  host.Post("a", "Answer", "yes");
  // No object named b has exposed the method, so this message is dropped with a warning when the
  // next frame delivers the posts.
  host.Post("b", "Answer", "no");
  EXPECT_THAT(notes, IsEmpty());
  engine.StepFrames();
  EXPECT_THAT(notes, ElementsAre("yes"));
  EXPECT_EQ(engine.warnings.size(), 1u);
}

TEST(EngineTest, TwoEnginesRunSideBySideWithoutTouchingEachOther) {
  TestEngine first({.seed = 7});
  const Handle<Counter> counter = InstanceOf<Counter>() = first.world().Create("a").Add<Counter>();
  TestEngine second({.seed = 7});
  second.clock().scale = 0;
  second.preferences().SetInt("key", 1);

  first.StepFrames(3);
  // Both engines start from seed 7, so their first draws agree although one has stepped 3 frames
  // and the other 5.
  const int draw = first.random().Range(0, 1'000'000);
  second.StepFrames(5);
  // InstanceOf takes no engine, so it is asked after the second one has stepped. It must come up
  // empty there, although the first engine's instance is still alive.
  EXPECT_FALSE(InstanceOf<Counter>());
  EXPECT_EQ(second.world().Find("a"), nullptr);
  EXPECT_EQ(second.random().Range(0, 1'000'000), draw);
  EXPECT_EQ(counter->updates, 3);
  EXPECT_GT(first.clock().now(), 0);
  EXPECT_FALSE(first.preferences().Has("key"));
}

}  // namespace
}  // namespace engine
