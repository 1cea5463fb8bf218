/*
 * Writes the material's opacity, timer and active flag: the start hides it, a delayed routine
 * raises the effect, and updates past two seconds keep writing the resting values.
 */
#include "game/table/effects/material_blend.h"

namespace quibbet {

void MaterialBlend::OnStart() {
  timeElapsed = 0;
  blendingMat->SetFloat("_Opacity", 0);
}

void MaterialBlend::OnUpdate() {
  constexpr float kHiddenTime = 2;
  timeElapsed += clock().delta();
  if (timeElapsed > kHiddenTime) {
    blendingMat->SetFloat("_Timer", 0);
    blendingMat->SetFloat("_Opacity", 1);
    blendingMat->SetFloat("_EffectActive", 0);
  }
}

Routine MaterialBlend::ActivateEffect() {
  constexpr float kDelay = 1;
  co_await Seconds{kDelay};
  blendingMat->SetFloat("_EffectActive", 1);
  blendingMat->SetFloat("_Timer", 1.1F);
}

}  // namespace quibbet
