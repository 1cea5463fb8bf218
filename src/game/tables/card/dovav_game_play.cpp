/*
 * Runs one seat's frame. UpdateCall first draws the seat on whatever peer it runs, then goes on
 * for a living seat's owner alone, who either plays the turn or waits for it. OnLateUpdate lets
 * the bot think and refreshes the human's liar button. Voice lines take two steps: TakeLine loads
 * a clip, and SayAfter plays it later.
 */
#include "game/tables/card/dovav_game_play.h"

#include "game/controls.h"

namespace quibbet {
namespace {

constexpr AnimatorName kHaveCard = "HaveCard";
constexpr AnimatorName kRevolver = "Revolver";
constexpr AnimatorName kSlot = "Slot";

}  // namespace

void DovavGamePlay::UpdateCall() {
  ShowSeat();
  if (!isOwner() || playerStats->Dead) {
    return;
  }

  animator->SetBool(kHaveCard, HaveCards);
  if (Animator& deck = *referee().DovavRoundCards; deck.live()) {
    deck.SetInteger(kSlot, playerStats->Slot);
  }
  // The flag is touched only once the game has started, so the bullet is drawn on the first such
  // frame and not again.
  if (manager->GameStarted && !std::exchange(revolverset, true)) {
    SetRevolverbulllet(random().Range(0, kChambers));
  }

  const bool ownTurn = playerStats->HaveTurn;
  ownTurn ? PlayOwnTurn() : AwaitOwnTurn();
  // A bot's seat can have an owner too, and must not switch the panels on the human's screen.
  if (!playerStats->isAI) {
    referee().DovavUI->SetActive(ownTurn);
    referee().DovavUI2->SetActive(!ownTurn && manager->AnyoneHasTurn());
    ShowCountdown(ownTurn && !manager->GameEnd);
  }
}

void DovavGamePlay::ShowSeat() {
  // Happens once, when the seat wins: with two cards left, the first two table cards are switched
  // on and the others off.
  if (checkmasacard && playerStats->Winner && !std::exchange(masacardset, true)) {
    ShowFirst(CardsMasa, CountCardsInHand());
  }
  CardsParent->SetActive(HaveCards);

  const bool ownSeat = playerStats->IsLocalHuman();
  if (ownSeat) {
    if (playerStats->Winner) {
      animator->SetBool("Winner", true);
    }
    if (Animator& display = *referee().revolverUIanimator; display.live()) {
      display.SetInteger(kRevolver, revolverui);
    }
    RoundText->object().SetActive(false);
  } else if (shownPulls_ != currentrevoler) {
    // The text is rebuilt only when the count changes; two pulls show as "(2|6)".
    shownPulls_ = currentrevoler;
    RoundText->SetText(fmt::format("({}|{})", shownPulls_, kChambers));
  }
  KartKafaSprite->SetActive(playerStats->HaveTurn && !ownSeat);
}

void DovavGamePlay::PlayOwnTurn() {
  if (FacesAClaim()) {
    AnswerClaim();
  }
  // The cursor code needs this check: its searches for a card that is still shown would not end
  // with an empty hand.
  if (CountCardsInHand() > 0) {
    SetSelectedCard();
    CardSelectInput();
  }
  SetLooking(true);
}

void DovavGamePlay::AwaitOwnTurn() {
  ResetInput();
  // The next turn starts from the first card, or from the one SetSelectedCard finds if that is
  // gone.
  currentcard = 0;
  manager->AnyoneHasTurn() ? CheckLookDice() : SetLooking(false);
}

// A human looks at the own cards while the key is held; a bot looks in its own time.
void DovavGamePlay::CheckLookDice() {
  if (TakesKeys()) {
    SetLooking(input().ButtonHeld(kLookButton));
  }
}

void DovavGamePlay::SetLooking(bool look) {
  Looking = look;
  animator->SetBool(LookHashCode, look);
}

void DovavGamePlay::OnLateUpdate() {
  AILogic();
  if (CallLiarTriggerColdDownTimer > 0) {
    CallLiarTriggerColdDownTimer -= clock().delta();
  }
  if (playerStats->IsLocalHuman()) {
    ShowLiarButton(*manager->deckModeXBtn, *manager->deckModeXBtnText,
                   !liarcalled && !throwed && ClaimStands());
  }
}

bool DovavGamePlay::TakeLine(const std::vector<AudioClipRef>& lines, int clip) {
  const AudioClipRef* line = CheckedEntry(lines, clip, "voice line");
  if (line != nullptr) {
    voicesource->clip = *line;
  }
  return line != nullptr;
}

Routine DovavGamePlay::SayAfter(float seconds) {
  co_await Seconds{seconds};
  // Plays the clip that the voice holds by now, so a line taken during the wait replaces the
  // earlier one.
  voicesource->Play();
}

}  // namespace quibbet
