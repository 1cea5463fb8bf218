#include "game/controls.h"
#include "game/tables/dice/dice_game_play.h"

namespace quibbet {
namespace {

constexpr float kLockTime = 3;
constexpr float kFaceIsNamedAfter = 0.65f;
constexpr float kCallIsSpokenAfter = 0.1f;

constexpr AnimatorName kShow = "Show";

}  // namespace

// On the owner.

void DiceGamePlay::DiceGame() {
  const bool human = !playerStats->isAI;
  if (human) {
    referee().CallLiarButton->SetActive(referee().BetPlaced);
    referee().LastDiceUI->object().SetActive(referee().BetPlaced);
  }
  if (playerStats->Dead || !referee().Canplay || playerStats->Winner) {
    return;
  }
  if (human) {
    ShowControls();
  }
  CheckLookDice();
  animator->SetBool(kShow, playerStats->Show);
  if (playerStats->HaveTurn) {
    PlayOwnTurn();
  }
}

void DiceGamePlay::ShowControls() {
  referee().Dice->SetBool("On", playerStats->HaveTurn);
  referee().BetText->SetText(std::to_string(BetCount));
  referee().DiceIcon->sprite = referee().IconOf(BetDice);
}

void DiceGamePlay::PlayOwnTurn() {
  const bool locked = betgiven || liarcalled;
  if (manager->CountDown > 1) {
    reseteed = false;
    if (!TakesKeys()) {
      return;
    }
    if (!locked) {
      TakeMoveKeys();
    }
  } else if (!reseteed && !locked && TimeIsUp()) {
    SendBid();
  }
  if (referee().BetPlaced) {
    SetServerBetCount(RaisedCount({BetCount, BetDice}, referee().standingBid()));
  }
  if (TakesKeys()) {
    TakeSelectionKeys();
  }
}

void DiceGamePlay::TakeMoveKeys() {
  if (input().ButtonDown(kPlayButton)) {
    BidAndLock();
  } else if (input().ButtonDown(kLiarButton) && referee().BetPlaced) {
    CallAndLock();
  }
}

void DiceGamePlay::TakeSelectionKeys() {
  if (input().ButtonDown(kUpButton)) {
    SetServerBetCount(CountUp(BetCount, referee().MaxCount));
  }
  if (input().ButtonDown(kDownButton)) {
    SetServerBetCount(CountDown(BetCount, referee().MaxCount, referee().LastCount));
  }
  if (input().ButtonDown(kRightButton)) {
    SetServerBetDice(FaceUp(BetDice));
  }
  if (input().ButtonDown(kLeftButton)) {
    SetServerBetDice(FaceDown(BetDice));
  }
}

// Sent before this frame's raising rule and keys, so the bid is the selection that the player last saw.
void DiceGamePlay::SendBid() {
  sentBid_ = {BetCount, BetDice};
  PlaceBet();
  ResetTurn();
  GiveTurn();
  reseteed = true;
}

void DiceGamePlay::BidAndLock() {
  betgiven = true;
  SendBid();
  Start(waitforthreecardreset());
}

void DiceGamePlay::CallAndLock() {
  liarcalled = true;
  PlayLiarCMD();
  CallLier();
  reseteed = true;
  Start(waitforthreecardreset());
}

Routine DiceGamePlay::waitforthreecardreset() {
  co_await Seconds{kLockTime};
  liarcalled = false;
  betgiven = false;
}

// On the server. It keeps the selection usable, but leaves the raising rule to the owner.

void DiceGamePlay::OnSetCount(int value) {
  if (value >= 1) {
    BetCount = value;
  } else {
    LogWarning("Dropped: a bid count of {}.", value);
  }
}

void DiceGamePlay::OnSetFace(int value) {
  if (IsFace(value)) {
    BetDice = value;
  } else {
    LogWarning("Dropped: a bid on the face {}.", value);
  }
}

// A remote owner's selection arrives in order with the bid, so the server's copy is the one it was sent with.
void DiceGamePlay::OnPlaceBet() {
  referee().TakeBid(*playerStats, sentByHost() ? sentBid_ : Bid{BetCount, BetDice});
}

bool DiceGamePlay::OwesTheTurn() const {
  return referee().RoundOpen() && manager->ActivePlayerSlot == playerStats->Slot.value() &&
         !manager->AnyoneHasTurn();
}

// A call that the referee is about to drop must not cost the turn.
void DiceGamePlay::OnPlayLiar() {
  if (referee().TakesCallFrom(*playerStats)) {
    playerStats->HaveTurn = false;
    PlayLiarVoiceRPC();
  }
}

// On every client.

void DiceGamePlay::AnnounceBid(int count, int dice) {
  referee().LastDiceUI->Play();
  if (count >= 1 && count <= std::ssize(SayiClips)) {
    voicesource->Play(SayiClips[count - 1]);
  }
  Start(WaitForEndAudio(dice));
}

Routine DiceGamePlay::WaitForEndAudio(int dice) {
  co_await Seconds{kFaceIsNamedAfter};
  if (IsFace(dice)) {
    voicesource->Play(ZarClips[dice - 1]);
  }
}

void DiceGamePlay::OnLiarVoice() {
  animator->SetTrigger("CallLiar");
  PanelOf(referee().CalledLiarText).SetActive(true);
  referee().CalledLiarText->SetText(fmt::format("{} 质疑", ShortName(playerStats->PlayerName.value())));
  Start(After(kCallIsSpokenAfter, [this] { voicesource->Play(Liar); }));
  manager->audioSource->Play(LiarEffect);
}

}  // namespace quibbet
