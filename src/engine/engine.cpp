/*
 * Drives a game frame by frame and takes it down in order. Step advances the clock, then
 * alternates the world's own passes with the callbacks that services registered through On. Doomed
 * objects go before a pending scene load runs, near the end of the frame. Services are kept in
 * order of creation, which the destructor follows backwards.
 */
#include "engine/engine.h"

namespace engine {

// `config_` is declared ahead of the members that read it here, so it is already filled; the
// parameter has been moved from.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      log_{.sink = config_.logSink},
      random_(config_.seed),
      preferences_(DataPath("preferences.json")) {}

Engine::~Engine() {
  MakeCurrent();
  world_.NotifyQuit();
  // Repeats until the count is zero, since code that runs during destruction may make new objects.
  while (world_.objectCount() > 0) {
    world_.DoomRoots(true);
    world_.DestroyDoomed();
  }
  preferences_.Save();
  // Newest first: a service may use those that it found when it was made.
  while (!services_.empty()) {
    const std::shared_ptr<void> service = std::move(services_.back());
    services_.pop_back();
  }
}

void Engine::Step(double realSeconds) {
  MakeCurrent();
  clock_.Advance(realSeconds);
  Run(Phase::Input);
  Run(Phase::Receive);
  world_.RunStarts();
  // Catches up in fixed steps, so a frame may run none or several. With a step of 0.02 and a clock
  // at 0.05, two run from 0 and physicsProgress() is then about 0.5.
  for (; physicsTime_ + Clock::kPhysicsStep <= clock_.now(); physicsTime_ += Clock::kPhysicsStep) {
    world_.RunPhysicsSteps();
    Run(Phase::Physics);
  }
  world_.RunUpdates();
  scheduler_.ResumeDue();
  world_.RunLateUpdates();
  Run(Phase::Animate);
  Run(Phase::Send);
  scheduler_.Sweep();
  world_.DestroyDoomed();
  scenes_.RunPendingLoad();
  Run(Phase::End);
}

std::filesystem::path Engine::DataPath(const std::filesystem::path& name) const {
  return config_.dataDir.empty() ? std::filesystem::path() : config_.dataDir / name;
}

void Engine::On(Phase phase, std::function<void()> callback) {
  callbacks_[static_cast<int>(phase)].push_back(std::move(callback));
}

// Gaps in the table stay null, which Service() takes as not made yet. A service is adopted after
// its constructor, so those it fetched there precede it in `services_`.
void* Engine::Adopt(std::size_t type, std::shared_ptr<void> service) {
  servicesByType_.resize(std::max(servicesByType_.size(), type + 1));
  return servicesByType_[type] = services_.emplace_back(std::move(service)).get();
}

void Engine::Run(Phase phase) {
  world_.Wake();
  // A deque leaves the running callback in place when On appends; the new one still runs in this
  // pass.
  const auto& callbacks = callbacks_[static_cast<int>(phase)];
  // By index: a callback may bring a new service into being.
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    callbacks[i]();
  }
  world_.Wake();
}

}  // namespace engine
