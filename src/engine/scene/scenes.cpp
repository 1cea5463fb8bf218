/*
 * Holds one requested scene change and carries it out in RunPendingLoad, after a short countdown
 * for a background load. Both kinds of request overwrite the same pending name, so the last one
 * wins. LoadNow makes the swap: old roots go first, then the registered builder fills the world.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Scenes::Register(std::string name, Builder builder) {
  builders_.insert_or_assign(std::move(name), std::move(builder));
}

void Scenes::Load(std::string_view name) {
  pending_ = name;
  background_ = nullptr;
}

std::shared_ptr<const SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  pending_ = name;
  backgroundFrames_ = 0;
  return background_ = std::make_shared<SceneLoad>();
}

void Scenes::LoadNow(std::string_view name) {
  const auto scene = builders_.find(name);
  if (scene == builders_.end()) {
    LogError("There is no scene named \"{}\".", name);
    return;
  }
  // Cleared before any hook or builder runs, so a Load that one of them requests is kept for
  // later.
  pending_.clear();
  world_.DoomRoots(false);
  world_.DestroyDoomed();
  active_ = scene->first;
  world_.Build([&] { scene->second(world_); });
  activeChanged(active_);
}

void Scenes::RunPendingLoad() {
  constexpr float kReady = 0.9f;
  constexpr float kProgressPerFrame = 0.3f;
  constexpr int kBackgroundFrames = 4;  // the last lets a progress bar be drawn full
  if (pending_.empty()) {
    return;
  }
  if (background_ && ++backgroundFrames_ <= kBackgroundFrames) {
    // Calls 1 to 4 show 0.3, 0.6, 0.9 and 0.9; the fifth opens the scene.
    background_->progress = std::min(kReady, background_->progress + kProgressPerFrame);
    return;
  }
  const std::shared_ptr<SceneLoad> load = std::exchange(background_, nullptr);
  LoadNow(std::exchange(pending_, {}));
  if (load) {
    *load = {.progress = 1, .done = true};
  }
}

}  // namespace engine
