/*
 * Runs the dice rounds on the server as a chain of coroutines. A round opens with ShakeAll and a
 * turn, takes bids through TakeBid, and closes when CallLier accepts a call. The reveal, the
 * judgement, the drink and the pause before the next round then follow, each started by the one
 * before. CalledLiar stays set through that whole chain and keeps RoundOpen false, so late bids
 * and second calls are dropped. OnUpdate also refreshes the display from the synced state.
 */
#include "game/tables/dice/dice_game_play_manager.h"

#include "game/tables/dice/dice_game_play.h"

namespace quibbet {
namespace {

// The schedule of a round, in seconds.
constexpr float kBeforeFirstRoll = 2.5f;
constexpr float kBeforeReveal = 2;
constexpr float kSeatOnShow = 2;
constexpr float kBeforeJudgement = 1;
constexpr float kBottleRaised = 1;
constexpr float kBeforeNextRound = 5;

constexpr int kHighBidAbove = 5;

// Precondition: the seat's object carries a DiceGamePlay.
DiceGamePlay& SeatOf(const PlayerStats& stats) {
  return *stats.object().Get<DiceGamePlay>();
}

int CountShowing(const PlayerStats& seat, int face) {
  return static_cast<int>(std::ranges::count(SeatOf(seat).DiceValues, face));
}

}  // namespace

void DiceGamePlayManager::OnAwake() {
  manager = object().Get<Manager>();
}

void DiceGamePlayManager::OnUpdate() {
  if (manager->GameStarted) {
    // The exchange marks the start as done at once, so later updates do not start a second opening
    // during the wait.
    if (isServer() && !std::exchange(startshaked, true)) {
      Start(waitstartshake());
    }
    ShowTurn();
  }
  SlotOkAnimator->SetInteger("Slot", PointedSeat());
  PanelOf(TurnNameText).SetActive(!CalledLiar);
  ShowTally();
  ShowBid();
}

Routine DiceGamePlayManager::waitstartshake() {
  co_await Seconds{kBeforeFirstRoll};
  Canplay = true;
  ShakeAll();
  StartPlayer();
  manager->CountDown = Manager::kTurnSeconds;
}

void DiceGamePlayManager::StartPlayer() {
  if (const auto players = manager->Players(); !players.empty()) {
    PlayerStats& first = *random().Pick(players);
    first.HaveTurn = true;
    // Goes with HaveTurn: TakesCallFrom and OwesTheTurn judge by the active slot, not by the flag.
    manager->ActivePlayerSlot = first.Slot;
  }
}

void DiceGamePlayManager::ShakeAll() {
  // These ones are a floor for the selection keys and the bots' bids, not a bid. BetPlaced tells
  // the two apart.
  LastDice = 1;
  LastCount = 1;
  BetPlaced = false;
  for (PlayerStats* seat : manager->Players()) {
    // Dead seats are not rolled again and keep their old values, which CalculateAllDice therefore
    // has to skip.
    if (!seat->Dead) {
      seat->Show = false;
      ShakeTarget(seat->object());
    }
  }
  Resett();
}

void DiceGamePlayManager::TakeBid(PlayerStats& bidder, Bid bid) {
  if (!RoundOpen() || bidder.Dead) {
    LogWarning("Dropped: a bid from seat {}.", bidder.Slot.value());
    return;
  }
  LastBidPlayer = bidder;
  LastCount = bid.count;
  LastDice = bid.face;
  LastDiceName = bidder.PlayerName;
  BetPlaced = true;
  SeatOf(bidder).PlayBetVoiceRPC(bid.count, bid.face);
  if (bid.count > kHighBidAbove) {
    PlayHighBet();
  }
}

// Goes by the active seat, since a caller lays its turn down just before it calls.
bool DiceGamePlayManager::TakesCallFrom(const PlayerStats& seat) const {
  return RoundOpen() && BetPlaced && LastBidPlayer.Get() != &seat && manager->ActivePlayer() == &seat;
}

void DiceGamePlayManager::CallLier(PlayerStats& callingplayer) {
  if (!TakesCallFrom(callingplayer)) {
    LogWarning("Dropped: a liar call from seat {}.", callingplayer.Slot.value());
    return;
  }
  callingplayer.HaveTurn = false;
  CalledLiar = true;
  TotalCount = 0;
  LastShowsCount = 0;
  LastShowsName = std::string();
  // The caller travels as a handle, since the seat may leave during the waits ahead.
  Start(WaitforShowings(LastDice, callingplayer));
}

// The reveal, in seat order whoever called.
Routine DiceGamePlayManager::WaitforShowings(int dice, Handle<PlayerStats> callingplayer) {
  co_await Seconds{kBeforeReveal};
  for (currentplayer = 0; currentplayer < kSeatCount; ++currentplayer) {
    CloseLiarText();
    CheckingLiar = true;
    PlayerStats* seat = manager->GetTargetPlayer(currentplayer, false);
    if (seat == nullptr || seat->Dead) {
      // An empty or dead seat costs one frame instead of the two seconds on show.
      co_await NextFrame{};
      continue;
    }
    ShowPlayer(dice, *seat);
    co_await Seconds{kSeatOnShow};
  }
  Start(WaitforPosion(callingplayer));
}

void DiceGamePlayManager::ShowPlayer(int dice, PlayerStats& seat) {
  seat.Show = true;
  LastShowsCount = CountShowing(seat, dice);
  LastShowsName = std::string(ShortName(seat.PlayerName.value()));
  TotalCount += LastShowsCount;
  // The bidder laughs once, at the seat that brings the tally up to the bid. With a bid of 5 and
  // seats showing 2, 2, 1 and 1, that is the third seat; guldu silences the fourth.
  if (TotalCount >= LastCount && !std::exchange(guldu, true) && LastBidPlayer) {
    SeatOf(*LastBidPlayer).PlayLaughVoiceRPC();
  }
}

int DiceGamePlayManager::CalculateAllDice(int dice) {
  int total = 0;
  for (const PlayerStats* seat : manager->Players()) {
    total += seat->Dead ? 0 : CountShowing(*seat, dice);
  }
  return total;
}

// The judgement. A bid that is met exactly stands.
Routine DiceGamePlayManager::WaitforPosion(Handle<PlayerStats> callingplayer) {
  co_await Seconds{kBeforeJudgement};
  CheckingLiar = false;
  // Cleared for the next reveal, before any path can leave this routine.
  guldu = false;
  if (!callingplayer || !LastBidPlayer) {  // one of them has left, so nobody drinks
    Start(WaitforNextRound(false));
    co_return;
  }
  for (PlayerStats* seat : manager->Players()) {
    seat->Show = false;
  }
  // Counted afresh from the seats still present, not taken from TotalCount. Against a bid of 5,
  // four dice make the bidder drink, and five make the caller drink.
  Poison(CalculateAllDice(LastDice) < LastCount ? *LastBidPlayer : *callingplayer);
}

void DiceGamePlayManager::Poison(PlayerStats& loser) {
  // Takes no die away: it raises the bottle, which OfDrink lowers a second later for a loser who
  // lives on.
  ReduceDice(loser);
  loser.Health -= 1;
  DrinkRpc(loser.object());
  if (loser.Health > 0) {
    // GiveTurnToActiveSeat reads this slot later, which is how a surviving loser comes to open the
    // next round.
    manager->ActivePlayerSlot = loser.Slot;
    Start(WaitforDrink(loser));
  } else {
    loser.Dead = true;
    Start(WaitforNextRound(false));
  }
  OpenLoserText(loser.PlayerName);
}

Routine DiceGamePlayManager::WaitforDrink(Handle<PlayerStats> loser) {
  co_await Seconds{kBottleRaised};
  if (loser) {
    OfDrink(loser->owner(), loser);
  }
  Start(WaitforNextRound(static_cast<bool>(loser)));
}

// With `playerset` the loser opens the round; otherwise the seat after the caller does.
Routine DiceGamePlayManager::WaitforNextRound(bool playerset) {
  co_await Seconds{kBeforeNextRound};
  CalledLiar = false;
  CloseLoserText();
  if (manager->endgamechecked) {
    co_return;
  }
  // Must come before the turn is handed out: it clears BetPlaced, so the opener has no old bid to
  // call.
  ShakeAll();
  playerset ? manager->GiveTurnToActiveSeat() : manager->GiveTurn();
}

}  // namespace quibbet
