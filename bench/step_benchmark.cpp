// The game without devices, as the simulator and the tests run it.

#include <benchmark/benchmark.h>

#include "bench/table_game.h"
#include "scenes/game_setup.h"

namespace bench {
namespace {

// A fresh engine without devices, played by the autopilot into a match with four living seats.
struct HeadlessGame {
  HeadlessGame(GameMode table, std::uint64_t seed)
      : engine({.seed = seed, .assets = Assets()}), pilot(engine, table, PlayerStyle::Random, seed) {
    quibbet::scenes::SetUpGame(engine);
    StepUntil(engine, pilot, 600, [&] { return MidMatch(engine); });
  }

  static std::shared_ptr<quibbet::AssetLibrary> Assets() {
    static const auto assets = quibbet::AssetLibrary::BesideProgram();
    return assets;
  }

  quibbet::Engine engine;
  quibbet::autoplay::Autopilot pilot;
};

// One step of 1/60 s in mid-match, the autopilot's input included. Its rate, "game_s", is how many seconds of
// play pass in a second: the multiple of real time.
void MidMatchStep(benchmark::State& state, GameMode table) {
  std::uint64_t seed = 1;
  auto game = std::make_unique<HeadlessGame>(table, seed++);
  for (auto _ : state) {
    if (!MidMatch(game->engine)) {
      state.PauseTiming();
      game.reset();
      game = std::make_unique<HeadlessGame>(table, seed++);
      state.ResumeTiming();
    }
    game->pilot.Act(kFrame);
    game->engine.Step(kFrame);
  }
  state.counters["game_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(MidMatchStep, cards, GameMode::QuibbetsDeck)->Name("step/cards")->UseRealTime();
BENCHMARK_CAPTURE(MidMatchStep, dice, GameMode::QuibbetsDice)->Name("step/dice")->UseRealTime();

}  // namespace
}  // namespace bench
