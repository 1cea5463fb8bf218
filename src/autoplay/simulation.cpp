/*
 * Runs one match from start to end and returns how it went. Simulate owns the engine and turns log
 * complaints and exceptions into a failure; Play builds the game, then lets the autopilot act, the
 * engine step and the watcher look, in that order, frame by frame. The loop ends when the match is
 * over or at the first failure.
 */
#include "autoplay/simulation.h"

#include "autoplay/match_watcher.h"
#include "scenes/game_setup.h"

namespace quibbet::autoplay {
namespace {

void Play(const MatchPlan& plan, Engine& engine, MatchResult& result) {
  const auto trace = [&](const MatchWatcher::Event& event) {
    // Starting from "match" puts that key ahead of the event's own in the ordered object.
    MatchWatcher::Event line = {{"match", plan.match}};
    line.update(event);
    result.trace += line.dump() + "\n";
  };
  const double frame = 1.0 / plan.framesPerSecond;

  scenes::SetUpGame(engine);
  // As a local of Play, the watcher is gone before Simulate's engine, as it must be.
  MatchWatcher watcher(engine, plan.traced ? std::function(trace) : nullptr);
  Autopilot human(engine, plan.table, plan.player, plan.seed);
  while (!watcher.finished() && watcher.failure().empty() && result.failure.empty()) {
    human.Act(frame);
    engine.Step(frame);
    watcher.Watch();
  }
  if (result.failure.empty()) {
    result.failure = watcher.failure();
  }
}

}  // namespace

MatchResult Simulate(const MatchPlan& plan, std::shared_ptr<AssetLibrary> assets) {
  // Declared before the engine, so the log sink can still write to it while the engine is being
  // destroyed.
  MatchResult result;
  const auto failOnComplaint = [&result](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info && result.failure.empty()) {
      result.failure = fmt::format("in the log: {}", line);
    }
  };
  try {
    Engine engine({.seed = plan.seed,
                   .assets = std::move(assets),
                   .developmentBuild = true,
                   .logSink = failOnComplaint});
    Play(plan, engine, result);
    result.gameSeconds = engine.clock().now();
  } catch (const std::exception& error) {
    // An exception replaces an earlier log complaint; the trace so far is kept, and `gameSeconds`
    // stays 0.
    result.failure = error.what();
  }
  return result;
}

}  // namespace quibbet::autoplay
