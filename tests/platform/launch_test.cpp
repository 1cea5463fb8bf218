/*
 * Launches the whole program in child processes and checks the exit code and everything it writes
 * to the error stream. Each case differs in the environment variables that choose the video and
 * sound drivers, or in the set-up function passed to the launch. The default set-up asks the
 * engine to quit at once, so a launch that works ends with success.
 */
#include "platform/window/launch.h"

#include <csignal>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <gtest/gtest.h>

#include "invisible_window.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using engine::Engine;
using testing::ExitedWithCode;

/// Each launch runs in a process of its own, since the drivers read their environment only once.
class LaunchDeathTest : public testing::Test {
 protected:
  /// A variable without a value is removed.
  using Environment = std::vector<std::pair<const char*, const char*>>;

  // In this style the child starts the test program afresh instead of going on from a fork.
  LaunchDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  [[noreturn]] static void Run(const Environment& environment,
                               const std::function<void(Engine&)>& setUp = &Engine::RequestQuit) {
    // Called for the variables it sets. The loop comes after it, so that a case can override or
    // remove them.
    support::InvisibleWindow({});
    for (const auto& [name, value] : environment) {
      value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // std::exit does not unwind the stack. The inner scope ends first, so the temporary folder is
    // removed before the process goes.
    const int status = [&] {
      const support::TempDir folder;
      std::string arguments[] = {"game", "--window=320x180", "--data-dir=" + folder.path().string()};
      char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data()};
      CLI::App commandLine("", "game");
      return Launch(commandLine, std::size(argv), argv, setUp);
    }();
    std::exit(status);
  }

  // The anchors make this one line the entire output.
  static std::string OnlyLine(std::string_view pattern) { return fmt::format("^game: {}[^\n]*\n$", pattern); }
};

TEST_F(LaunchDeathTest, WithoutADisplayNoInvisibleDriverStandsInUnlessItWasChosen) {
  Environment headless = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_RUNTIME_DIR", nullptr}};
  EXPECT_EXIT(Run(headless), ExitedWithCode(EXIT_SUCCESS), "^$");
  for (const char* noChoice : std::initializer_list<const char*>{nullptr, ""}) {
    // Entries add up over the rounds and apply in order, so the last one counts: first the
    // variable is removed, then it is empty. Neither is a choice of driver.
    headless.emplace_back("SDL_VIDEODRIVER", noChoice);
    EXPECT_EXIT(Run(headless), ExitedWithCode(EXIT_FAILURE), OnlyLine("There is no display"));
  }
}

TEST_F(LaunchDeathTest, MissingGraphicsOrAMissingAssetIsToldInOneLine) {
  EXPECT_EXIT(Run({{"SDL_VIDEODRIVER", "dummy"}}), ExitedWithCode(EXIT_FAILURE),
              OnlyLine("OpenGL ES 3 is not available.*install"));

  const auto needMoreInTheFirstFrame = [](Engine& engine) {
    // The asset is looked up when the scene is built, not by the set-up function itself.
    engine.scenes().Register("Next", [&](engine::World&) { engine.assets().Locate("no/such.glb"); });
    engine.scenes().Load("Next");
  };
  EXPECT_EXIT(Run({}, needMoreInTheFirstFrame), ExitedWithCode(EXIT_FAILURE),
              OnlyLine("missing asset .*no/such.glb"));
}

TEST_F(LaunchDeathTest, WithoutSoundItWarnsOnceAndRunsUntilASignalEndsItInOrder) {
  // The signal comes during set-up and nothing else asks to quit. Its handler must be in place by
  // then, or the signal would kill the process and there would be no exit code.
  EXPECT_EXIT(Run({{"ALSOFT_DRIVERS", "none"}}, [](Engine&) { std::raise(SIGTERM); }),
              ExitedWithCode(EXIT_SUCCESS), "^[^\n]*No sound device[^\n]*\n$");
}

}  // namespace
}  // namespace platform
