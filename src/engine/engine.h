#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_index.h"
#include "engine/host/language.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"

namespace engine {

/// The points of a frame at which a service can run, in order. Components start before Physics, which runs
/// once for each physics step; their updates, due routines and late updates lie between Physics and Animate.
/// Destruction and scene loads follow Send.
enum class Phase { Input, Receive, Physics, Animate, Send, End };

struct EngineConfig {
  std::uint64_t seed = 0;
  /// Where the stores and caches live. Empty: the stores stay in memory.
  std::filesystem::path dataDir;
  std::shared_ptr<AssetLibrary> assets = AssetLibrary::BesideProgram();
  /// The system's language, which is also the selected locale.
  Language language = Language::English;
  std::string deviceName = "Player";
  bool developmentBuild = QUIBBET_DEVELOPMENT;
  Log::Sink logSink;
};

/// One whole game without a device: scenes, clock, random source, log, stores and services, advanced by Step.
///
/// Several engines can live in one process. Each thread has a current one, which `Instance` accessors and the
/// log functions reach. An engine becomes current when it is made, when it steps and with MakeCurrent;
/// after one is destroyed none is current.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// An orderly exit: components hear OnQuit and are destroyed, and the preferences are saved.
  ~Engine();

  static Engine& Current() {
    assert(current_ != nullptr);
    return *current_;
  }
  void MakeCurrent() { current_ = this; }

  /// Runs one frame that is `realSeconds` long.
  void Step(double realSeconds);

  /// How far the present lies between the last physics step and the next, from 0 to 1.
  float physicsProgress() const {
    return static_cast<float>(clock_.now() - physicsTime_) / Clock::kPhysicsStep;
  }

  /// Asks the program to end after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  const EngineConfig& config() const { return config_; }
  Language language() const { return config_.language; }
  /// A file in the data folder; empty when there is no data folder.
  std::filesystem::path DataPath(const std::filesystem::path& name) const;

  AssetLibrary& assets() const { return *config_.assets; }
  Clock& clock() { return clock_; }
  Log& log() { return log_; }
  Preferences& preferences() { return preferences_; }
  Random& random() { return random_; }
  Scenes& scenes() { return scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  SlotPool& slots() { return slots_; }
  World& world() { return world_; }

  /// This engine's one T, made on first use by `T(Engine&)` or `T()`. It outlives all objects.
  template <class T>
  T& Service() {
    const std::size_t index = TypeIndex<T>();
    if (index < servicesByType_.size() && servicesByType_[index] != nullptr) [[likely]] {
      return *static_cast<T*>(servicesByType_[index]);
    }
    if constexpr (std::is_constructible_v<T, Engine&>) {
      return *static_cast<T*>(Adopt(index, std::make_shared<T>(*this)));
    } else {
      return *static_cast<T*>(Adopt(index, std::make_shared<T>()));
    }
  }

  /// Runs `callback` in that phase of every frame from now on. For services, which live as long as the
  /// engine.
  void On(Phase phase, std::function<void()> callback);

 private:
  void* Adopt(std::size_t type, std::shared_ptr<void> service);
  void Run(Phase phase);

  static inline thread_local Engine* current_ = nullptr;

  // Makes the engine current before the members that log or take slots are made.
  struct Tenure {
    explicit Tenure(Engine& engine) { engine.MakeCurrent(); }
    ~Tenure() { current_ = nullptr; }
  };

  Tenure tenure_{*this};
  EngineConfig config_;
  Log log_;
  Clock clock_;
  Random random_;
  SlotPool slots_;
  Preferences preferences_;
  Scheduler scheduler_{clock_};
  World world_{*this};
  Scenes scenes_{world_};
  std::vector<std::shared_ptr<void>> services_;
  std::vector<void*> servicesByType_;
  std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::End) + 1> callbacks_;
  double physicsTime_ = 0;
  bool quitRequested_ = false;
};

/// The current engine's registered T: what a class's static `Instance()` returns and its OnAwake assigns.
template <class T>
Handle<T>& InstanceOf() {
  return Engine::Current().Service<Handle<T>>();
}

}  // namespace engine
