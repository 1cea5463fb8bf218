#include <algorithm>
#include <limits>

#include "game/edition/example_pelta.h"
#include "game/session/custom_network_manager.h"
#include "game/tables/card/dovav_game_play.h"

namespace quibbet {
namespace {

// Seconds from taking up the revolver.
constexpr float kDreadLineAt = 4;
constexpr float kPullAt = 7;
constexpr float kMusicResumesAt = 10;
// Seconds from the pull.
constexpr float kOutcomeKnownAfter = 0.3f;
constexpr float kReliefLineAfter = 1;
constexpr float kHeadShownAfter = 10;

// From this many survived pulls on, the music gives way to the last-bullet cue.
constexpr int kTensePulls = 2;

}  // namespace

void DovavGamePlay::OnSetPulls(int value) {
  currentrevoler = value;
}

void DovavGamePlay::OnSetBullet(int value) {
  revolverbulllet = value;
}

// On the owner, which decides the pull.

void DovavGamePlay::TakeRevolver() {
  animator->SetBool("Roulet", true);
  Start(WaitforRevolver());
  playcmdses();
}

Routine DovavGamePlay::WaitforRevolver() {
  if (ExamplePelta::Instance()->GetApplyEmptyAD()) {
    if (!playerStats->isAI) {
      SetAdPanelOpen(*referee().ADPanel, true);
    }
    while (referee().ADPanel->active()) {
      co_await NextFrame{};
    }
  }
  co_await Seconds{kPullAt};
  Pull();
}

void DovavGamePlay::Pull() {
  const bool saved = std::exchange(referee().canSkipGun, false);
  // When the others leave, the match can be won with the revolver in hand.
  const bool fatal = currentrevoler == revolverbulllet && !saved && !manager->GameEnd;
  if (fatal) {
    Start(waitforheadopen());
    CommandBeDead();
  } else {
    // The count is counted on from whatever a peer last wrote, which may be any number.
    SetCurrentrevoler(std::min(currentrevoler.value(), std::numeric_limits<int>::max() - 1) + 1);
  }
  animator->SetBool("Dead", fatal);
  animator->SetBool("Roulet", false);
  Start(WaitforRevolverUI(fatal));
}

// Goes by the pull itself: over a slow link the server's word of a death comes too late.
Routine DovavGamePlay::WaitforRevolverUI(bool fatal) {
  co_await Seconds{kOutcomeKnownAfter};
  revolverui = currentrevoler;
  if (!fatal) {
    playcmdafterempty();
  } else if (!playerStats->isAI) {
    manager->DeathAnim->SetActive(true);
  }
}

Routine DovavGamePlay::waitforheadopen() {
  co_await Seconds{kHeadShownAfter};
  SetAllActive(HeadMeshes, true);
}

// On the server.

void DovavGamePlay::Die() {
  if (playerStats->Dead || manager->GameEnd) {
    return;
  }
  PlayDeadSfx();
  playerStats->Health = 0;
  playerStats->Dead = true;
  // A distant owner can report its death after the next round has begun, when the turn is another's.
  if (playerStats->HaveTurn || (referee().roundClosed() && !manager->AnyoneHasTurn())) {
    playerStats->HaveTurn = false;
    manager->GiveTurn();
  }
}

// On every peer.

void DovavGamePlay::OnDreadLine(int clip) {
  if (TakeLine(BeforeFire, clip)) {
    Start(WaitforSes());
  }
  if (CustomNetworkManager::isOfflineMode()) {
    AI_LookAt();
  }
  if (currentrevoler >= kTensePulls) {
    waitforsfxeffect();
  }
}

Routine DovavGamePlay::WaitforSes() {
  return SayAfter(kDreadLineAt);
}

void DovavGamePlay::waitforsfxeffect() {
  manager->LastRevolverSfx->Play();
  manager->MusicSfx->Pause();
  // The controller waits, so that the music comes back even when this seat has left.
  manager->Start(After(kMusicResumesAt, [music = manager->MusicSfx] { music->UnPause(); }));
}

void DovavGamePlay::OnReliefLine(int clip) {
  if (TakeLine(AfterEmpty, clip)) {
    Start(WaitforSesEmpty());
  }
}

Routine DovavGamePlay::WaitforSesEmpty() {
  return SayAfter(kReliefLineAfter);
}

}  // namespace quibbet
