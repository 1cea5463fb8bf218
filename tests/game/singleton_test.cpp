/*
 * Checks a lookup that makes its component on the first call, gives the same one back afterwards,
 * lets a second copy take its own object away, and yields null while the engine is being torn
 * down.
 */
#include "game/session/singleton.h"

#include <optional>

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace quibbet {
namespace {

class Ledger : public Singleton<Ledger> {
 public:
  static constexpr const char* kTypeName = "Ledger";
};

// Asks for the Ledger as the run ends, as a component that outlives it in the teardown would.
class LateCaller : public Component {
 public:
  std::optional<Ledger*>* answer = nullptr;

 private:
  void OnDestroy() override { *answer = Ledger::GetInstance(); }
};

TEST(SingletonTest, OneIsMadeOnDemandAndACopyRemovesItself) {
  support::TestEngine engine;
  World& world = engine.world();
  const std::size_t objects = world.objectCount();

  Ledger* const made = Ledger::GetInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "Ledger");
  EXPECT_EQ(Ledger::GetInstance(), made);
  EXPECT_EQ(world.objectCount(), objects + 1);

  const Handle<Object> copy = &world.Create("Copy");
  copy->Add<Ledger>();
  engine.StepFrames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Ledger::GetInstance(), made);
}

TEST(SingletonTest, NoneIsFoundOrMadeOnceTheApplicationQuits) {
  // Tells three outcomes apart: still empty if OnDestroy did not run, null if the lookup refused,
  // a pointer if it found or made a Ledger. It lives outside the inner block because the teardown
  // writes to it.
  std::optional<Ledger*> answer;
  {
    support::TestEngine engine;
    ASSERT_NE(Ledger::GetInstance(), nullptr);
    engine.world().Create("Late").Add<LateCaller>().answer = &answer;
    engine.StepFrames(1);
  }
  EXPECT_EQ(answer, std::optional<Ledger*>(nullptr));
}

}  // namespace
}  // namespace quibbet
