#include "game/frontend/widgets/load_new_scene.h"

#include <algorithm>

namespace quibbet {

namespace {

// A load goes no further than this until its scene is open.
constexpr float kFullProgress = 0.9f;

}  // namespace

Routine LoadNewScene::LoadSceneAsync(std::string scene) {
  const std::shared_ptr<const SceneLoad> load = engine().scenes().LoadInBackground(scene);
  if (!engine().scenes().Exists(scene)) {
    co_return;  // the panel would stay up for good
  }
  LoadingPanel->SetActive(true);
  while (!load->done) {
    LoadingBar->fillAmount = std::clamp(load->progress / kFullProgress, 0.0f, 1.0f);
    co_await NextFrame{};
  }
}

}  // namespace quibbet
