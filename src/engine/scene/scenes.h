#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class World;

/// How far a background load has come. Progress stops at 0.9 until the scene is open.
struct SceneLoad {
  float progress = 0;
  bool done = false;
};

/// The scenes that can be loaded, and the one that is open. Loading a scene first destroys every root object
/// that is not persistent. A name that is not registered is logged as an error and changes nothing.
class Scenes {
 public:
  using Builder = std::function<void(World&)>;

  explicit Scenes(World& world) : world_(world) {}

  void Register(std::string name, Builder builder);
  bool Exists(std::string_view name) const { return builders_.contains(name); }

  /// Empty before the first load.
  const std::string& active() const { return active_; }

  /// Loads at the end of this frame.
  void Load(std::string_view name);

  /// Lets the open scene run for a few more frames, so that it can show a loading screen.
  std::shared_ptr<const SceneLoad> LoadInBackground(std::string_view name);

  /// Loads at once. Only between frames or from a phase callback: never under a component's hook or routine.
  void LoadNow(std::string_view name);

  /// Raised with the new scene's name once its components are awake.
  Event<const std::string&> activeChanged;

 private:
  friend class Engine;

  void RunPendingLoad();

  World& world_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<SceneLoad> background_;
  int backgroundFrames_ = 0;
};

}  // namespace engine
