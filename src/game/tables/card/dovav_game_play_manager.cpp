/*
 * Drives the card table's round on the server as a chain of timed routines: reload, reset and
 * deal, show the table card, hand out the cards, and wait for a liar call. The call leads through
 * the reveal to the revolver and back to the next reset, until at most one player lives. Two flags
 * guard the chain: `dealt_` tells that the first turn has been given, `roundClosed_` that the
 * round is settled. Peers follow through synced values and broadcast calls, and redraw the pile
 * and pointer each frame.
 */
#include "game/tables/card/dovav_game_play_manager.h"

#include "engine/host/host.h"
#include "engine/net/network_manager.h"
#include "game/edition/send_to_android.h"
#include "game/tables/card/dovav_game_play.h"

namespace quibbet {
namespace {

// The schedule of a round, in seconds.
constexpr float kBeforeLoading = 2.5f;
constexpr float kLoadingTime = 5;
constexpr float kFirstShowTime = 15;
constexpr float kShowTime = 6;
constexpr float kCardsInFlight = 1;
constexpr float kDealTime = 1.3f;
constexpr float kBeforeReveal = 2;
constexpr float kRevealTime = 5;
constexpr float kPenaltyTime = 10;

DovavGamePlay& SeatOf(const PlayerStats& stats) {
  return *stats.object().Get<DovavGamePlay>();
}

}  // namespace

void DovavGamePlayManager::OnAwake() {
  manager = object().Get<Manager>();
}

void DovavGamePlayManager::OnStart() {
  ADPanelYes->onClick.Add(*this,
                          [] { SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::Buy4); });
  ADPanelNo->onClick.Add(*this, [this] { SetAdPanelOpen(*ADPanel, false); });
  engine().Service<Host>().Expose(*this, "ADPanelEnd", [this](const std::string&) { ADPanelEnd(); });
}

// Closing the panel is what lets the seat's WaitforRevolver go on to the pull, as the No button
// does too. The flag set here makes the difference: Pull takes it and clears it, so one ad saves
// one shot.
void DovavGamePlayManager::ADPanelEnd() {
  canSkipGun = true;
  SetAdPanelOpen(*ADPanel, false);
}

void DovavGamePlayManager::OnUpdate() {
  ShowClaim();
  if (manager->GameStarted) {
    ShowTurn();
    if (isServer()) {
      UpdateOnServer();
    }
  }
  SlotOkAnimator->SetInteger("Slot", manager->ActivePlayerSlot);
  ShowFirst(MasaCards, CardsOnTable);
}

void DovavGamePlayManager::UpdateOnServer() {
  if (!std::exchange(gamestart, true)) {
    SlotOkAnimator->object().SetActive(false);
    Start(WaitforRevolver());
  }
  // When players leave, one seat can be all that is left in the deal, with nobody to call its claims.
  if (dealt_ && !roundClosed_ && manager->CountInPlay() < 2) {
    // Closing the round makes this condition false from the next frame on, so a single
    // WaitforNextRound is started rather than one per frame.
    roundClosed_ = true;
    Start(WaitforNextRound());
  }
}

const MeshRef& DovavGamePlayManager::FaceOf(int type) const {
  // Card types count up from kKing, so kKing gives entry 0, which is Card1. A type outside the
  // four makes `at` throw. The array holds pointers, so the reference returned is to the member
  // itself.
  return *std::array{&Card1, &Card2, &Card3, &Card4}.at(type - kKing);
}

void DovavGamePlayManager::MarkSeen(int type) {
  if (const auto card = std::ranges::find(cardListInOtherPlayers, type);
      card != cardListInOtherPlayers.end()) {
    cardListInOtherPlayers.erase(card);
  }
}

// The opening: everyone loads their revolver.
Routine DovavGamePlayManager::WaitforRevolver() {
  co_await Seconds{kBeforeLoading};
  SendReload(true);
  Start(WaitforResetRound());
}

Routine DovavGamePlayManager::WaitforResetRound() {
  co_await Seconds{kLoadingTime};
  SendReload(false);
  ResetRound(true);
}

void DovavGamePlayManager::SendReload(bool reloading) {
  for (const PlayerStats* seat : manager->Players()) {
    ReloadRevolver(seat->owner(), seat->object(), reloading);
  }
}

void DovavGamePlayManager::ResetRound(bool first) {
  dealt_ = false;
  roundClosed_ = false;
  cardListInOtherPlayers = FullDeck();
  CardsOnTable = 0;
  SetAllActive(MasaCards, false);
  for (PlayerStats* seat : manager->Players()) {
    SeatOf(*seat).ChangeHaveCards(network().localConnection(), false);
    seat->HaveTurn = false;
  }
  // The upper bound is exclusive, hence the + 1 that lets the ace be drawn.
  RoundCard = random().Range(kKing, kAce + 1);
  Deal();

  SlotOkAnimator->object().SetActive(false);
  ChangeRoundCardMesh(RoundCard);
  ResetObject(true);
  ShowSlotOk(false);
  // TakeHandFromDeck counts the active cards to learn how many are left, so the deck must be full
  // again before the deal.
  SetAllActive(ResetCards, true);
  Start(ShowCardRound(first));
  ++RoundCount;
  ReportBreakInPlay();
}

// Dead seats are dealt too, so their cards are missing from the round.
void DovavGamePlayManager::Deal() {
  std::vector<int> deck = FullDeck();
  for (PlayerStats* seat : manager->Players()) {
    seat->Fnished = false;
    SeatOf(*seat).DealHand(DrawHand(deck, random()));
  }
}

Routine DovavGamePlayManager::ShowCardRound(bool first) {
  PlayShowRoundCardAnim(first);
  co_await Seconds{first ? kFirstShowTime : kShowTime};
  closeRoundCard();
  ShowSlotOk(true);
  Start(GiveCardPlayer());
}

// Hands the cards out seat by seat, then gives the first turn.
Routine DovavGamePlayManager::GiveCardPlayer() {
  for (currentplayer = 0; currentplayer < kSeatCount; ++currentplayer) {
    const PlayerStats* seat = manager->GetTargetPlayer(currentplayer, false);
    // An empty or dead seat costs one frame instead of a deal. Three living seats take about 3.9
    // seconds.
    if (seat == nullptr || seat->Dead) {
      co_await NextFrame{};
      continue;
    }
    TakeHandFromDeck();
    PlayResetAnim(currentplayer);
    Start(WaitAnimAndGiving(SeatOf(*seat)));
    co_await Seconds{kDealTime};
  }
  dealt_ = true;
  manager->GiveTurnToActiveSeat();
  Start(WaitforResetClose());
}

void DovavGamePlayManager::TakeHandFromDeck() {
  const auto left = std::ranges::count_if(ResetCards, &Object::active);
  ShowFirst(ResetCards, static_cast<int>(left) - kHandSize);
}

Routine DovavGamePlayManager::WaitAnimAndGiving(Handle<DovavGamePlay> seat) {
  co_await Seconds{kCardsInFlight};
  if (seat) {
    seat->ChangeHaveCards(network().localConnection(), true);
  }
}

Routine DovavGamePlayManager::WaitforResetClose() {
  co_await Seconds{kDealTime};
  ResetObject(false);
}

void DovavGamePlayManager::CallLiar(DovavGamePlay& callingplayer) {
  // Set before the wait: the caller's waitforliarvoice looks at this flag a quarter second after
  // its own message and gives up if the round is still open. It also keeps UpdateOnServer from
  // starting a next round of its own.
  roundClosed_ = true;
  Start(WaitforCallLiar(callingplayer));
}

Routine DovavGamePlayManager::WaitforCallLiar(Handle<DovavGamePlay> callingplayer) {
  co_await Seconds{kBeforeReveal};
  SetOpenCardsRpc();
  AnimatorCard(true);
  Start(WaitforCardsOpen(callingplayer));
}

// Leaves the claim on show, then hands the revolver to whoever was wrong.
Routine DovavGamePlayManager::WaitforCardsOpen(Handle<DovavGamePlay> callingplayer) {
  co_await Seconds{kRevealTime};
  AnimatorCard(false);
  CloseLiarText();

  // Must come before ResetLastPlayer, which clears the claimant. A false claim costs
  // LastBetPlayer, a true one the caller.
  const Handle<DovavGamePlay> loser = ClaimLied(LastRound.value(), RoundCard) ? LastBetPlayer : callingplayer;
  if (loser) {  // they may have left during the reveal
    manager->ActivePlayerSlot = loser->playerStats->Slot;
    loser->StartRevolverProcesses(loser->owner());
  }
  ResetLastPlayer();
  Start(WaitforNextRound());
}

Routine DovavGamePlayManager::WaitforNextRound() {
  // Outlasts the pull, which comes seven seconds after the revolver is taken up, or later while
  // the ad panel is open.
  co_await Seconds{kPenaltyTime};
  if (manager->CountLiving() > 1) {
    ResetRound(false);
  }
}

}  // namespace quibbet
