/*
 * Makes its object persistent and renames it at start, then destroys it when the menu scene
 * becomes active.
 */
#include "game/comms/voice/murmex_ddo.h"

#include "game/session/scene_names.h"

namespace quibbet {

void MurmexDDO::OnStart() {
  object().MakePersistent();
  object().SetName("MurmexSetupDDO");
  engine().scenes().activeChanged.Add(*this, [this](const std::string& scene) {
    if (scene == kMenuScene) {
      object().Destroy();
    }
  });
}

}  // namespace quibbet
