#include "game/session/custom_network_manager.h"
#include "game/tables/card/card_texts.h"
#include "game/tables/card/dovav_game_play.h"

namespace quibbet {
namespace {

constexpr float kCallEndsTurn = 0.25f;
constexpr float kPointingCooldown = 1.5f;
constexpr float kMoveIsForgotten = 2;
constexpr float kAutomaticCallDelay = 1;
constexpr float kRemarkDelay = 2;

}  // namespace

// On the owner.

void DovavGamePlay::SendLiarCall() {
  liarcalled = true;
  Start(waitforthreecardreset());
  PlayLiarCMD();
  CallLiar();
}

Routine DovavGamePlay::waitforthreecardreset() {
  co_await Seconds{kMoveIsForgotten};
  threcardsaid = false;
  liarcalled = false;
}

// What a seat does by itself when the turn brings it a claim.
void DovavGamePlay::AnswerClaim() {
  if (liarcalled || referee().roundClosed()) {
    return;
  }
  // Throwing on the last opponent's last cards would leave nobody to play against.
  if (!throwed && referee().LastBetPlayer->CountCardsInHand() == 0 && manager->CountInPlay() == 2) {
    Start(waitforcalliar());
    ShowAutoInfo();
    liarcalled = true;
  } else if (referee().LastRound.size() >= kMaxClaim && !std::exchange(threcardsaid, true)) {
    playthreecardsVoiceCMD();
  }
}

Routine DovavGamePlay::waitforcalliar() {
  co_await Seconds{kAutomaticCallDelay};
  SendLiarCall();
}

// On the server. A call comes as two messages, which are taken or dropped together.

void DovavGamePlay::OnPlayLiar() {
  if (HasTheMove() && FacesAClaim()) {
    Start(waitforliarvoice());
  }
}

Routine DovavGamePlay::waitforliarvoice() {
  co_await Seconds{kCallEndsTurn};
  if (!referee().roundClosed()) {  // no call followed, so nothing would give the turn back
    co_return;
  }
  PointAtClaimant();
  playerStats->HaveTurn = false;
  PlayLiarVoiceRPC();
}

void DovavGamePlay::OnCallLiar() {
  if (HasTheMove() && FacesAClaim()) {
    referee().CallLiar(*this);
  } else {
    LogWarning("Dropped: a liar call from seat {}.", playerStats->Slot.value());
  }
}

// On every peer.

void DovavGamePlay::PointAtClaimant() {
  animator->SetTrigger("CallLiar");
  CallLiarTriggerColdDownTimer = kPointingCooldown;
}

void DovavGamePlay::OnLiarVoice() {
  if (CallLiarTriggerColdDownTimer <= 0) {  // the host has pointed already
    PointAtClaimant();
  }
  PanelOf(referee().CalledLiarText).SetActive(true);
  referee().CalledLiarText->SetText(fmt::format("{} Called", ShortName(playerStats->PlayerName.value())));
  voicesource->Play(Liar);
  manager->audioSource->Play(LiarEffect);
}

void DovavGamePlay::ExplainAutomaticCall() {
  if (!CustomNetworkManager::isOfflineMode()) {
    manager->ShowInfo(kTips[kAutomaticCallTip].english);
  }
}

void DovavGamePlay::OnRemark(int clip) {
  if (TakeLine(ThreeCards, clip)) {
    Start(WaitforThreeCardsPlayUI());
  }
}

Routine DovavGamePlay::WaitforThreeCardsPlayUI() {
  return SayAfter(kRemarkDelay);
}

}  // namespace quibbet
