#include "stress/monkey.h"

#include "engine/host/host.h"
#include "game/session/scene_names.h"
#include "platform/invisible_window.h"
#include "platform/window/application.h"
#include "scenes/game_setup.h"
#include "stress/seed.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace stress {
namespace {

using namespace quibbet;

// Bouts of mischief, each followed by the way back to the menu. `look` is called every so many acts.
void Torment(Engine& game, Monkey& monkey, int bouts, int actsPerLook, const std::function<void()>& look) {
  constexpr int kActsPerBout = 400;
  game.Service<Host>().openUrl = [](const std::string&) {};
  scenes::SetUpGame(game);
  for (int bout = 0; bout < bouts; ++bout) {
    for (int act = 1; act <= kActsPerBout; ++act) {
      monkey.Act();
      if (act % actsPerLook == 0) {
        look();
      }
    }
    ASSERT_TRUE(monkey.FindMenu()) << "stuck in " << game.scenes().active() << " after bout " << bout
                                   << ", with " << testing::PrintToString(support::ShownTexts(game));
  }
}

TEST(MonkeyTest, NothingBreaksInAnyLanguageAndTheMenuIsAlwaysInReach) {
  std::set<std::string> seen;
  std::set<std::string> warnings;
  for (const auto language : {Language::English, Language::Chinese, Language::Russian, Language::Turkish}) {
    SCOPED_TRACE(fmt::format("QUIBBET_SEED={}, language {}", Seed(), static_cast<int>(language)));
    const std::uint64_t seed = Seed() * 4 + static_cast<int>(language);
    support::TestEngine game({.seed = seed, .language = language});
    Monkey monkey(game, seed);
    Torment(game, monkey, 8, 10, [&] { support::ShownTexts(game); });
    EXPECT_THAT(game.errors, testing::IsEmpty());
    warnings.insert(game.warnings.begin(), game.warnings.end());
    seen.insert(monkey.seen().begin(), monkey.seen().end());
  }
  RecordProperty("seen", fmt::to_string(fmt::join(seen, " ")));
  RecordProperty("warnings", fmt::to_string(fmt::join(warnings, " ")));
  EXPECT_THAT(seen, testing::IsSupersetOf({kMenuScene, kLobbyScene, kTableScene}));
}

TEST(MonkeyTest, WhateverStateItLeavesCanBeDrawnAndHeard) {
  SCOPED_TRACE(fmt::format("QUIBBET_SEED={}", Seed()));
  const auto complain = [](LogLevel level, std::string_view line) {
    EXPECT_NE(level, LogLevel::Error) << line;
  };
  platform::Application application(support::InvisibleWindow({320, 180}),
                                    {.seed = Seed(), .developmentBuild = true, .logSink = complain});
  Monkey monkey(application.engine(), Seed());
  Torment(application.engine(), monkey, 4, 25, [&] { application.RunFrame(support::TestEngine::kFrame); });
}

}  // namespace
}  // namespace stress
