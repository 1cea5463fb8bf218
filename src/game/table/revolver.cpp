/*
 * Plays the reload sound on request, and keeps the gun switched off while its seat is dead.
 */
#include "game/table/revolver.h"

#include "game/table/player_stats.h"

namespace quibbet {

void Revolver::ReloadSfx() {
  audioSource->Play(ReloadClip);
  LogInfo("ReloadSfx");
}

void Revolver::OnAwake() {
  stats_ = object().Get<PlayerStats>();
}

void Revolver::OnUpdate() {
  if (stats_->Dead) {
    Gun->SetActive(false);
  }
}

}  // namespace quibbet
