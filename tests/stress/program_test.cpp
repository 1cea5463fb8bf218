#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "game/edition/send_to_android.h"
#include "game/frontend/names/nick_name_manager.h"
#include "scenes/game_setup.h"
#include "stress/child_process.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace stress {
namespace {

using namespace quibbet;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr Resolution kWindow{640, 360};
const fs::path kBuildDir = QUIBBET_BUILD_DIR;

// Where the controls on the way to a match are, learnt by going there in a game without devices.
std::map<std::string, glm::ivec2> FindControls() {
  support::TestEngine game;
  game.Service<Screen>().window = kWindow;
  scenes::SetUpGame(game);
  std::map<std::string, glm::ivec2> pixels;
  for (const std::string name : {"okBtn", "offlinePlayBtn", "StartButtonActive"}) {
    game.StepSeconds(3);
    support::ShownTexts(game);
    const Object* control = game.world().Find(name);
    pixels[name] = control != nullptr ? support::CenterOf(*control) : Vec2(0);
    EXPECT_TRUE(support::Click(game, name));
  }
  return pixels;
}

/// Runs the installed `quibbet` as a player would, on an X server of its own.
class ProgramTest : public testing::Test {
 protected:
  std::string Read(const fs::path& name) const {
    return fs::exists(folder_.path() / name) ? ReadFile(folder_.path() / name) : "";
  }
  std::string PathOf(const fs::path& name) const { return folder_.path() / name; }
  int RunTool(std::vector<std::string> command) {
    return ChildProcess(std::move(command), PathOf("tool.log")).Wait();
  }

  // Tries again and again, for a time that only a game that is stuck runs out of.
  static bool Eventually(ChildProcess& needed, const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!attempt()) {
      if (!needed.running() || std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  const support::TempDir folder_;
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLine) {
  const int status = RunTool({"env", "-i", "HOME=" + PathOf("home"), kBuildDir / "bin/quibbet"});
  EXPECT_EQ(status, EXIT_FAILURE);
  EXPECT_THAT(Read("tool.log"), testing::MatchesRegex("quibbet: There is no display[^\n]*\n"));
}

TEST_F(ProgramTest, OnceInstalledItPlaysFromFirstLaunchIntoAMatchAndSavesOnSigterm) {
  const std::map<std::string, glm::ivec2> controls = FindControls();
  ASSERT_EQ(RunTool({"cmake", "--install", kBuildDir, "--prefix", PathOf("prefix")}), 0) << Read("tool.log");

  // The screen is as large as the window, so their pixels are the same. The server prints the number it took.
  const std::string size = fmt::format("{}x{}", kWindow.width, kWindow.height);
  ChildProcess server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 2>/dev/null"},
                      PathOf("display"));
  ASSERT_TRUE(Eventually(server, [&] { return Read("display").ends_with('\n'); }));
  const std::string display = fmt::format("DISPLAY=:{}", Trim(Read("display")));

  ChildProcess game({"env", "-u", "SDL_VIDEODRIVER", display, "ALSOFT_DRIVERS=null",
                     PathOf("prefix/bin/quibbet"), "--window", size, "--data-dir", PathOf("data")},
                    PathOf("game.log"));
  const auto clickUntil = [&](const std::string& control, const fs::path& file, std::string_view sign) {
    const glm::ivec2 pixel = controls.at(control);
    return Eventually(game, [&] {
      RunTool({"env", display, "xdotool", "mousemove", std::to_string(pixel.x), std::to_string(pixel.y),
               "click", "1"});
      return Contains(Read(file), sign);
    });
  };
  ASSERT_TRUE(clickUntil("okBtn", "data/preferences.json", kPlayerNameKey)) << Read("game.log");

  // Only the log tells how far the game has come from here on, and only a development build writes it.
  constexpr bool kLogs = QUIBBET_DEVELOPMENT;
  if (kLogs) {
    const std::string firstRound = fmt::format("Call Android : {}\n", SendToAndroid::MissionCompleteScene);
    ASSERT_TRUE(clickUntil("offlinePlayBtn", "game.log", "OnClientLoadedStartScenes")) << Read("game.log");
    ASSERT_TRUE(clickUntil("StartButtonActive", "game.log", firstRound)) << Read("game.log");
  }
  EXPECT_EQ(game.End(SIGTERM), EXIT_SUCCESS) << Read("game.log");
  EXPECT_EQ(nlohmann::json::parse(Read("data/save.json")).at("PlayerStats").at("DeckCount"), kLogs ? 1 : 0);
  server.End(SIGTERM);
}

}  // namespace
}  // namespace stress
