/*
 * Carries a hand from the deal to the pile. DealHand sends the types to the peers, which store
 * them; the owner then asks the server to have them laid out everywhere. On the owner's turn, keys
 * or the timeout mark cards and ThrowCards sends their types. The server checks the throw in
 * TakeClaim, records it as the standing claim, has it announced and passes the turn after a pause.
 * The thrown cards are hidden by separate messages, so the server counts a hand in `cardsLeft_`
 * and does not wait for them.
 */
#include "game/controls.h"
#include "game/session/custom_network_manager.h"
#include "game/tables/card/dovav_game_play.h"

namespace quibbet {
namespace {

// The schedule of a throw, in seconds from the key press.
constexpr float kCardsLeaveHand = 0.4f;
constexpr float kCardIsNamed = 0.5f;
constexpr float kTurnPasses = 1;
constexpr float kCardsReachPile = 1.5f;
constexpr float kArmReturns = 1.5f;
// Must not be less than kArmReturns, because WaitforCheck waits for the difference, here half a
// second.
constexpr float kThrowSettles = 2;
constexpr float kClaimIsRecorded = 2.4f;

}  // namespace

int DovavGamePlay::CountCardsInHand() const {
  return static_cast<int>(std::ranges::count_if(Cards, &Card::shown));
}

int DovavGamePlay::CountSelected() const {
  // Does not ask whether a card is shown; it relies on RemoveCard clearing the mark of a card that
  // leaves the hand.
  return static_cast<int>(std::ranges::count_if(Cards, &Card::Selected));
}

// The deal.

void DovavGamePlay::DealHand(const Hand& hand) {
  cardsLeft_ = kHandSize;
  // Spreads the array over the call's parameters, so kHandSize and the number of parameters must
  // stay equal.
  std::apply(RandomCards, hand);
}

void DovavGamePlay::OnRandomCards(int card1, int card2, int card3, int card4, int card5) {
  const std::vector<int> types = {card1, card2, card3, card4, card5};
  // One unknown type drops the whole hand, and the previous types stay in place.
  if (!std::ranges::all_of(types, IsCardType)) {
    LogWarning("Dropped: a hand with an unknown card.");
    return;
  }
  CardTypes = types;
  // Every peer gets the types, but the owner alone asks for the layout, so that a deal is laid out
  // once.
  if (isOwner()) {
    SetCardsCmd();
  }
}

void DovavGamePlay::LayOutHand() {
  for (std::size_t i = 0; i < CardTypes.size(); ++i) {
    Card& card = *Cards[i];
    card.object().layer = Card::kPlainLayer;
    card.cardtype = CardTypes[i];
    card.Selected = false;
    card.object().SetActive(true);
    card.SetCard();
    // Offline, the human's cards are noted as seen at the deal; a bot's cards are noted when it
    // throws them.
    if (CustomNetworkManager::isOfflineMode() && !playerStats->isAI) {
      referee().MarkSeen(card.cardtype);
    }
  }
}

// The cursor and the selection, on the owner.

void DovavGamePlay::SetSelectedCard() {
  if (playerStats->isAI) {
    return;
  }
  // Keeps the cursor if its card is still there, else searches down from the right: with cards 1
  // and 4 gone, a cursor on 1 goes to 4 and then stops on 3.
  for (int last = kHandSize - 1; !Cards[currentcard]->shown(); --last) {
    currentcard = last;
  }
  ResetInput();
  Cards[currentcard]->object().layer = Card::kCursorLayer;
}

void DovavGamePlay::ResetInput() {
  for (const Handle<Card>& card : Cards) {
    card->object().layer = Card::kPlainLayer;
  }
}

void DovavGamePlay::CardSelectInput() {
  // Arms the timeout again once a fresh countdown runs; until then `reseteed` stops a second
  // forced throw and the move keys.
  if (manager->CountDown > 1) {
    reseteed = false;
  }
  if (!reseteed) {
    if (TimeIsUp()) {
      reseteed = true;
      if (FreeToMove()) {
        ThrowSelectedOrFirst();
      }
    } else if (manager->CountDown > 0 && TakesKeys() && FreeToMove()) {
      TakeMoveKeys();
    }
  }
  // The timeout above works for a seat without keys as well; the cursor and the selection do not.
  if (!TakesKeys()) {
    return;
  }
  if (input().ButtonDown(kLeftButton)) {
    MoveCursor(-1);
  }
  if (input().ButtonDown(kRightButton)) {
    MoveCursor(1);
  }
  // The selection is locked during a throw, because WaitforCardThrow reads the marks again after
  // its pause and must find the cards that were claimed.
  if (input().ButtonDown(kSelectButton) && !throwed) {
    ToggleSelection();
  }
}

void DovavGamePlay::TakeMoveKeys() {
  if (input().ButtonDown(kPlayButton)) {
    // The play key wins over the liar key in the same frame, even when nothing is selected and it
    // has no effect.
    if (CountSelected() > 0) {
      ThrowCards();
    }
  } else if (input().ButtonDown(kLiarButton) && FacesAClaim()) {
    SendLiarCall();
  }
}

void DovavGamePlay::MoveCursor(int step) {
  do {
    // Adding kHandSize keeps the remainder from going negative: one step left from 0 is (0 - 1 +
    // 5) % 5 = 4. With a single card left the cursor comes back to it.
    currentcard = (currentcard + step + kHandSize) % kHandSize;
  } while (!Cards[currentcard]->shown());
  sfxsource->Play(ChangeCardEffect);
}

void DovavGamePlay::ToggleSelection() {
  Card& card = *Cards[currentcard];
  // A marked card can always be unmarked, while a fourth mark is refused; the sound plays either
  // way.
  card.Selected = !card.Selected && CountSelected() < kMaxClaim;
  sfxsource->Play(SelectEffect);
}

// The throw, on the owner.

void DovavGamePlay::ThrowSelectedOrFirst() {
  const auto first = std::ranges::find_if(Cards, &Card::shown);
  if (first != Cards.end() && CountSelected() == 0) {
    (*first)->Selected = true;
  }
  ThrowCards();
}

void DovavGamePlay::ThrowCards() {
  Start(waitforthreecardreset());
  // Closes FreeToMove until WaitforCheck clears it two seconds later, so that the same turn cannot
  // throw twice in between.
  throwed = true;
  animator->SetBool("Throw", true);

  std::vector<int> types;
  for (const Handle<Card>& card : Cards) {
    // The types are gathered now, while the cards are still in the hand; they are hidden only
    // after the pause.
    if (card->shown() && card->Selected) {
      types.push_back(card->cardtype);
      if (IsOfflineBot()) {
        referee().MarkSeen(card->cardtype);
      }
    }
  }
  Start(WaitforCardThrow());
  ThrowCardsCmd(types);
  Start(WaitforCheck());
}

Routine DovavGamePlay::WaitforCardThrow() {
  co_await Seconds{kCardsLeaveHand};
  for (int i = 0; i < kHandSize; ++i) {
    if (Cards[i]->shown() && Cards[i]->Selected) {
      TurnoffCard(i);
    }
  }
}

Routine DovavGamePlay::WaitforCheck() {
  co_await Seconds{kArmReturns};
  animator->SetBool("Throw", false);
  co_await Seconds{kThrowSettles - kArmReturns};
  throwed = false;
}

// The throw, on the server.

bool DovavGamePlay::HasTheMove() const {
  // The seat keeps HaveTurn for a second after its throw, and `passingTurn_` bars another move in
  // that time.
  return playerStats->HaveTurn && !passingTurn_ && !referee().roundClosed();
}

void DovavGamePlay::TakeClaim(const std::vector<int>& types) {
  const int count = static_cast<int>(types.size());
  // Checked against the server's own count: a seat with two cards left cannot claim three.
  if (!IsClaim(types) || count > cardsLeft_ || !HasTheMove()) {
    LogWarning("Dropped: a throw of {} cards from seat {}.", count, playerStats->Slot.value());
    return;
  }
  cardsLeft_ -= count;

  // A claim that is thrown on is accepted; if it was its maker's last, they are safe for this deal.
  if (const Handle<DovavGamePlay> previous = referee().LastBetPlayer; previous && previous->cardsLeft_ == 0) {
    previous->playerStats->Fnished = true;
  }
  // The previous claimant had to be settled first, since from here on LastBetPlayer becomes this
  // seat.
  ThrowCardSfx(count);
  referee().LastRound = types;
  referee().LastBetPlayer = this;
  Start(WaitforPutCard(count));
  Start(WaitForTurn());
}

Routine DovavGamePlay::WaitforPutCard(int count) {
  co_await Seconds{kCardsReachPile};
  // The pile's count grows half a second after the turn has passed on, not together with the
  // claim.
  referee().CardsOnTable += count;
}

Routine DovavGamePlay::WaitForTurn() {
  passingTurn_ = true;
  co_await Seconds{kTurnPasses};
  passingTurn_ = false;
  // The slot is recorded and the turn taken back before GiveTurn, which thus finds who moved last
  // and this seat without the turn.
  manager->ActivePlayerSlot = playerStats->Slot;
  playerStats->HaveTurn = false;
  manager->GiveTurn();
}

void DovavGamePlay::OnTurnoffCard(int card) {
  // A bad index stops at the server and is not relayed to the peers.
  if (CheckedEntry(Cards, card, "card") != nullptr) {
    TurnoffCardRPC(card);
  }
}

// The throw, on every peer.

void DovavGamePlay::RemoveCard(int card) {
  if (const Handle<Card>* thrown = CheckedEntry(Cards, card, "card")) {
    (*thrown)->object().SetActive(false);
    (*thrown)->Selected = false;
  }
  // The host speaks for distant owners too, whose own write would not count.
  if (isServer() && CountCardsInHand() == 0) {
    HaveCards = false;
  }
}

void DovavGamePlay::AnnounceClaim(int count) {
  // Keeps the index into the spoken numbers below within one to three.
  if (count < 1 || count > kMaxClaim) {
    LogWarning("Dropped: a claim of {} cards.", count);
    return;
  }
  sfxsource->Play(throwcard);
  // Also set here because ClaimStands asks the referee of its own peer, and the liar button
  // depends on the answer.
  referee().LastBetPlayer = this;
  referee().LastDovav->Play();
  voicesource->Play(Sayilar[count - 1]);
  Start(WaitForText());
  Start(WaitForEndAudio(count));
}

Routine DovavGamePlay::WaitForText() {
  co_await Seconds{kClaimIsRecorded};
  // Copies what the other labels show when the wait ends, not what they showed at the throw.
  referee().LastbidCount->SetText(referee().LastbidCount2->text());
  referee().LastBidName1->SetText(referee().LastbidName2->text());
}

Routine DovavGamePlay::WaitForEndAudio(int count) {
  co_await Seconds{kCardIsNamed};
  if (const int tableCard = referee().RoundCard; IsTableCard(tableCard)) {
    // Types start at 1 and the lists at 0: one Queen is TekKartlar[1], three Queens are
    // Kartlar[1]. Without a valid table card only the number is heard.
    voicesource->Play((count == 1 ? TekKartlar : Kartlar)[tableCard - kKing]);
  }
}

}  // namespace quibbet
