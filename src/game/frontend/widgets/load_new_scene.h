#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace quibbet {

/// Loads a scene in the background, behind a panel with a progress bar.
class LoadNewScene : public Component {
 public:
  Handle<Object> LoadingPanel;
  Handle<Image> LoadingBar;

  void LoadANewScene(std::string scene) { Start(LoadSceneAsync(std::move(scene))); }
  Routine LoadSceneAsync(std::string scene);
};

}  // namespace quibbet
