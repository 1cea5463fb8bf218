/*
 * Gives the benchmarks a complete game to measure, in a data folder of its own that is deleted
 * afterwards. The constructor works in a fixed order: drivers, application, game set-up and then
 * the autopilot, which needs the finished engine. StepUntil moves game time on without drawing,
 * while RunFrame goes through the application and draws. ReachMidMatch uses the first to get to a
 * match quickly and the second to warm it up.
 */
#include "bench/table_game.h"

#include <cstdlib>
#include <stdexcept>

#include "game/table/manager.h"
#include "scenes/game_setup.h"

namespace bench {

DataFolder::DataFolder() {
  // mkdtemp replaces the six X characters in place, so the string has to be writable, and it holds
  // the real name only after the call.
  std::string pattern = (std::filesystem::temp_directory_path() / "quibbet-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  path_ = pattern;
}

DataFolder::~DataFolder() {
  // With an error code, remove_all reports a failed deletion there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ChooseDrivers() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    // The final 0 keeps a value that the environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  setenv("ALSOFT_DRIVERS", "null", 0);
}

bool MidMatch(quibbet::Engine& engine) {
  engine.MakeCurrent();
  quibbet::Manager* manager = quibbet::Manager::Instance();
  return manager != nullptr && manager->GameStarted && !manager->GameEnd && manager->Players().size() == 4 &&
         manager->CountLiving() == 4 && manager->AnyoneHasTurn();
}

void StepUntil(quibbet::Engine& engine, quibbet::autoplay::Autopilot& pilot, double seconds,
               const std::function<bool()>& condition) {
  // The limit is in game time, not time on the wall. The condition is tested before the limit, so
  // one that already holds costs no step.
  const double end = engine.clock().now() + seconds;
  while (!condition()) {
    if (engine.clock().now() > end) {
      throw std::runtime_error("the game did not come to the state that was waited for");
    }
    pilot.Act(kFrame);
    engine.Step(kFrame);
  }
}

TableGame::TableGame(GameMode table, PlayerStyle style, std::uint64_t seed) {
  ChooseDrivers();
  const auto quiet = [](quibbet::LogLevel level, std::string_view line) {
    if (level == quibbet::LogLevel::Error) {
      fmt::print(stderr, "{}\n", line);
    }
  };
  application_ = std::make_unique<platform::Application>(
      platform::WindowOptions{.size = {1280, 720}},
      quibbet::EngineConfig{.seed = seed, .dataDir = data_.path(), .logSink = quiet});
  engine().Service<quibbet::Screen>().suppliesFrameTimings = false;
  quibbet::scenes::SetUpGame(engine());
  pilot_ = std::make_unique<quibbet::autoplay::Autopilot>(engine(), table, style, seed);
}

void TableGame::ReachMidMatch(double warmSeconds) {
  constexpr double kLongestWay = 600;
  StepUntil(engine(), pilot(), kLongestWay, [&] { return MidMatch(engine()); });
  // The match goes on during these frames, about 120 for the default 2 seconds, which is why its
  // state is checked again below.
  for (double shown = 0; shown < warmSeconds; shown += kFrame) {
    RunFrame();
  }
  if (!MidMatch(engine())) {
    throw std::runtime_error("a seat died while the table was being shown");
  }
}

void TableGame::RunFrame() {
  pilot_->Act(kFrame);
  application_->RunFrame(kFrame);
}

}  // namespace bench
