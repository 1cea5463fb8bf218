// Whole frames through the real window and renderer: what a player's machine does sixty times a second.

#include <benchmark/benchmark.h>

#include "bench/table_game.h"
#include "scenes/game_setup.h"

namespace bench {
namespace {

// One frame in mid-match, with four living seats and the heads-up display: input, update, sound, drawing and
// presenting, with no cap on the rate. When a seat dies, a fresh match is set up outside the timing.
void MidMatchFrame(benchmark::State& state, GameMode table) {
  std::uint64_t seed = 1;
  std::unique_ptr<TableGame> game;
  // A seat may die before the table has been shown for long enough; the next seed plays another match.
  const auto setUp = [&] {
    constexpr std::uint64_t kTries = 20;
    for (const std::uint64_t last = seed + kTries;;) {
      game.reset();
      game = std::make_unique<TableGame>(table, PlayerStyle::Idle, seed++);
      try {
        game->ReachMidMatch();
        return;
      } catch (const std::runtime_error&) {
        if (seed == last) {
          throw;
        }
      }
    }
  };
  setUp();
  double submitted = 0;
  double draws = 0;
  double triangles = 0;
  for (auto _ : state) {
    if (!MidMatch(game->engine())) {
      state.PauseTiming();
      setUp();
      state.ResumeTiming();
    }
    game->RunFrame();
    submitted += game->engine().Service<quibbet::Screen>().frameTimings().front().cpu;
    const platform::SceneRenderer::Seen& seen = game->application().sceneRenderer().seen();
    draws += seen.draws;
    triangles += static_cast<double>(seen.triangles);
  }
  state.counters["matches"] = static_cast<double>(seed - 1);
  // Up to the last drawing call, before the buffers are swapped.
  state.counters["submitted_ms"] = benchmark::Counter(submitted, benchmark::Counter::kAvgIterations);
  // The scene's cost in view, against the budget of its art.
  state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
  state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(MidMatchFrame, cards, GameMode::QuibbetsDeck)
    ->Name("frame/cards")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(MidMatchFrame, dice, GameMode::QuibbetsDice)
    ->Name("frame/dice")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From nothing to the first frame presented, within the process: window, engine, the game's set-up, and one
// whole frame. What comes before main, such as loading the libraries, is not in it.
void FirstFrame(benchmark::State& state) {
  ChooseDrivers();
  for (auto _ : state) {
    const DataFolder data;
    auto application =
        std::make_unique<platform::Application>(platform::WindowOptions{.size = {1280, 720}},
                                                quibbet::EngineConfig{.seed = 1, .dataDir = data.path()});
    quibbet::scenes::SetUpGame(application->engine());
    application->RunFrame(kFrame);
    state.PauseTiming();
    application.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(FirstFrame)->Name("launch/first_frame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bench
