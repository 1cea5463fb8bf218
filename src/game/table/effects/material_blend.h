#pragma once

#include <memory>

#include "engine/render/material.h"
#include "game/prelude.h"

namespace quibbet {

/// Drives the properties of the poison effect's material: hidden for two seconds, then shown and at rest.
class MaterialBlend : public Component {
 public:
  std::shared_ptr<Material> blendingMat;
  float timeElapsed = 0;

  /// Starts the effect after a second. Once the first two seconds are over, it lasts for one frame.
  void Poison() { Start(ActivateEffect()); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine ActivateEffect();
};

}  // namespace quibbet
