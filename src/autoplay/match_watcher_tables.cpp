/*
 * Turns the calls seen at either table into events, and holds the match against the watcher's own
 * record of it. Calls that ran on the server and calls being sent are matched to a behaviour's
 * call, then handed to a Note method. A deal or roll sets up the round, a throw or bid replaces
 * `standing_`, and a verdict is judged from `standing_` and `held_`. The event is reported before
 * its checks, so a trace shows the move that broke an invariant.
 */
#include "autoplay/match_watcher.h"
#include "game/tables/card/dovav_game_play.h"
#include "game/tables/dice/dice_game_play.h"

namespace quibbet::autoplay {
namespace {

// The address is compared as well as the number, so the same call on another seat's behaviour does
// not match.
bool Is(const CallRecord& record, const CallBase& call) {
  return &record.behaviour == &call.behaviour() && record.number == call.number();
}

}  // namespace

// The server logs a move that it drops, which fails the match, so every move seen here counts as taken.
void MatchWatcher::AfterServerCall(const CallRecord& call) {
  if (!manager_) {
    return;
  }
  if (auto* cards = dynamic_cast<DovavGamePlay*>(&call.behaviour)) {
    WatchCardCall(call, *cards);
  } else if (const auto* dice = dynamic_cast<DiceGamePlay*>(&call.behaviour)) {
    if (Is(call, dice->PlaceBet)) {
      NoteBid(*dice);
    } else if (Is(call, dice->CallLier)) {
      NoteCall(*dice->playerStats);
    } else if (Is(call, dice->SetServerDiceValues)) {  // a distant owner's roll comes after the host's
      // Replaces what NoteRoll stored for this seat, so that NoteJudgement counts the dice its
      // owner really rolled.
      held_.at(dice->playerStats->Slot) = dice->DiceValues;
    }
  }
}

void MatchWatcher::OnCallSent(const CallRecord& call) {
  if (!manager_) {
    return;
  }
  if (auto* cards = dynamic_cast<DovavGamePlay*>(&call.behaviour)) {
    // Card calls go through the same matching whether they ran on the server or are being sent.
    WatchCardCall(call, *cards);
  } else if (Is(call, manager_->DovavGame->ChangeRoundCardMesh)) {
    NoteDeal();
  } else if (Is(call, manager_->DiceGame->DrinkRpc)) {
    NoteJudgement(*Reader(call.arguments).Read<Handle<Object>>()->Get<PlayerStats>());
  }
}

// The card table.

void MatchWatcher::WatchCardCall(const CallRecord& call, DovavGamePlay& seat) {
  const PlayerStats& stats = *seat.playerStats;
  Reader arguments(call.arguments);
  if (Is(call, seat.RandomCards)) {
    // `at` checks the slot before the unchecked access below. The reader moves on with each Read,
    // so the hand keeps the order of the arguments.
    held_.at(stats.Slot).resize(kHandSize);
    std::ranges::generate(held_[stats.Slot], [&] { return arguments.Read<int>(); });
  } else if (Is(call, seat.ThrowCardsCmd)) {
    NoteThrow(seat, arguments.Read<std::vector<int>>());
  } else if (Is(call, seat.CallLiar)) {
    NoteCall(stats);
  } else if (Is(call, seat.StartRevolverProcesses)) {
    Report("verdict", {{"loser", stats.Slot.value()}});
    // One card that is neither the table card nor a joker makes the whole throw a bluff. Without a
    // standing throw the verdict counts as no bluff.
    const auto lie = [this](int card) { return card != tableCard_ && card != kJoker; };
    NoteVerdict(stats, standing_ && std::ranges::any_of(standing_->values, lie));
  } else if (Is(call, seat.CommandBeDead)) {
    NotePull(seat, true);
  }
}

void MatchWatcher::NoteDeal() {
  NewRound();
  // `held_` is reported as it stands, so the RandomCards calls that fill it have to come before
  // this one.
  tableCard_ = manager_->DovavGame->RoundCard;
  Report("deal", {{"tableCard", tableCard_}, {"hands", held_}});
}

void MatchWatcher::NoteThrow(const DovavGamePlay& seat, const std::vector<int>& cards) {
  const int slot = seat.playerStats->Slot;
  Report("throw", {{"seat", slot}, {"cards", cards}});
  ExpectToAct(*seat.playerStats);
  // Each card thrown takes one copy out of the hand, so duplicates are checked too: from 2, 2, 3 a
  // throw of 2, 2, 2 fails at its third card.
  for (const int card : cards) {
    const auto held = std::ranges::find(held_.at(slot), card);
    Expect(held != held_[slot].end(), "a seat throws only cards that it holds");
    // Expect does not leave this method, and erasing `end()` would be undefined.
    if (held != held_[slot].end()) {
      held_[slot].erase(held);
    }
  }
  // Only the latest throw stands, so a verdict judges that one and not the cards below it.
  standing_ = {slot, cards};
}

void MatchWatcher::NotePull(const DovavGamePlay& seat, bool dead) {
  const int chamber = seat.revolverbulllet;
  Report("pull", {{"seat", seat.playerStats->Slot.value()}, {"chamber", chamber}, {"dead", dead}});
  Expect(judged_, "a pull follows a verdict");
  // With the bullet in chamber 3, a death needs the counter at exactly 3, while a survivor passes
  // at 3 or less and fails at 4.
  Expect(dead ? seat.currentrevoler == chamber : seat.currentrevoler <= chamber,
         "the bullet's chamber kills, and no other");
}

// The dice table.

void MatchWatcher::NoteRoll() {
  NewRound();
  // An array with a null for each seat; seats that are dead or have no player stay null.
  Event dice(kSeatCount, nullptr);
  // Dice left from the last round would otherwise still count for a seat that has died since.
  held_ = {};
  for (const PlayerStats* seat : manager_->Players()) {
    if (!seat->Dead) {
      dice[seat->Slot.value()] = held_.at(seat->Slot) =
          seat->object().Get<DiceGamePlay>()->DiceValues.value();
    }
  }
  Report("roll", {{"dice", dice}});
}

void MatchWatcher::NoteBid(const DiceGamePlay& seat) {
  // The bid is read from the game after the call has run there, not from the call's arguments.
  const Bid bid = manager_->DiceGame->standingBid();
  const int slot = seat.playerStats->Slot;
  Report("bid", {{"seat", slot}, {"count", bid.count}, {"face", bid.face}});
  ExpectToAct(*seat.playerStats);
  // NoteJudgement relies on this order: the count at 0, the face at 1.
  standing_ = {slot, {bid.count, bid.face}};
}

void MatchWatcher::NoteJudgement(const PlayerStats& loser) {
  Report("verdict", {{"loser", loser.Slot.value()}, {"lives", loser.Health.value()}});
  if (!standing_) {
    // Everything below reads `standing_`, which must not be empty there.
    return Fail("a judgement without a bid");
  }
  int rolled = 0;
  for (const std::vector<int>& dice : held_) {
    rolled += static_cast<int>(std::ranges::count(dice, standing_->values[1]));
  }
  Expect(manager_->DiceGame->TotalCount == rolled, "the tally equals the dice rolled");
  // The bid is a minimum: with five 3s bid, four rolled is a bluff, and five or more is not.
  NoteVerdict(loser, rolled < standing_->values[0]);

  int lives = 0;
  for (const PlayerStats* seat : manager_->Players()) {
    lives += seat->Health;
  }
  // `lives_` is lowered before the comparison: from 6, the seats' health must now add up to 5. The
  // loser's health therefore has to be lowered before DrinkRpc is sent.
  Expect(lives == --lives_, "each judgement costs exactly one life");
}

}  // namespace quibbet::autoplay
