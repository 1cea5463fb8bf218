/*
 * Follows one match from start to lobby, reports its events and checks the rules of play as it
 * goes. Watch drives it by polling: it waits for the match to start, checks it while the manager
 * exists, and checks the outcome once when the manager is gone. In between, handlers on the seats'
 * values and the round, call and verdict methods supply the details. A broken rule does not stop
 * the match; the first one is kept as the failure.
 */
#include "autoplay/match_watcher.h"

#include "game/frontend/progression/database_manager.h"
#include "game/session/scene_names.h"
#include "game/tables/card/dovav_game_play.h"
#include "game/tables/dice/dice_game_play_manager.h"

namespace quibbet::autoplay {

MatchWatcher::MatchWatcher(Engine& engine, std::function<void(Event)> report)
    : engine_(engine), report_(std::move(report)), progressAt_(engine.clock().realNow()) {
  engine_.MakeCurrent();
  NetworkManager::Instance()->tap = this;
  // The baseline for Finish, so it has to be read before the match changes the career.
  careerBefore_ = ReadCareer();
}

MatchWatcher::~MatchWatcher() {
  engine_.MakeCurrent();
  NetworkManager::Instance()->tap = nullptr;
  // The handlers capture this watcher, so they must go if the manager and its seats outlive it.
  // They are removed under the manager, the same owner they were added with.
  if (manager_) {
    for (PlayerStats* seat : manager_->Players()) {
      seat->HaveTurn.changed.Remove(*manager_);
      seat->Winner.changed.Remove(*manager_);
      if (auto* player = seat->object().Get<DovavGamePlay>()) {
        player->currentrevoler.changed.Remove(*manager_);
      }
    }
  }
}

void MatchWatcher::Watch() {
  constexpr double kPatience = 120;
  engine_.MakeCurrent();
  // Also tells whether reporting is possible, since Report measures its times from this moment.
  if (!startedAt_) {
    if (Manager::Instance() != nullptr && Manager::Instance()->GameStarted) {
      Begin();
    }
  } else if (manager_) {
    CheckTurns();
    // exchange stores the new count and returns the old one, so a count going from 1 to 2 notes a
    // single roll.
    if (std::exchange(diceRound_, manager_->DiceGame->RoundCount) != manager_->DiceGame->RoundCount) {
      NoteRoll();
    }
  } else if (!std::exchange(finished_, true)) {
    Finish();
  }
  // Each report restarts the two minutes, so a match may last far longer as long as events keep
  // coming.
  Expect(engine_.clock().realNow() - progressAt_ < kPatience, "something happens within two minutes");
}

void MatchWatcher::Begin() {
  manager_ = Manager::Instance();
  // Has to come before the first Report, which subtracts it.
  startedAt_ = engine_.clock().now();
  // Takes the first seat that is not an AI, and the match must have one, as the result is
  // dereferenced directly.
  humanSeat_ = (*std::ranges::find(manager_->Players(), false, &PlayerStats::isAI))->Slot;
  Report("start",
         {{"table", manager_->mode == GameMode::QuibbetsDice ? "dice" : "cards"}, {"human", humanSeat_}});

  for (PlayerStats* seat : manager_->Players()) {
    lives_ += seat->Health;
    seat->HaveTurn.changed.Add(*manager_, [this, seat](bool, bool hasTurn, bool) {
      if (hasTurn && !manager_->GameEnd) {  // the turn also moves while the table is being cleared away
        Report("turn", {{"seat", seat->Slot.value()}});
        Expect(!seat->Dead, "a dead seat never gets the turn");
      }
    });
    seat->Winner.changed.Add(*manager_, [this, seat](bool, bool, bool) {
      winners_.push_back(seat->Slot);
      Report("end", {{"winner", seat->Slot.value()}});
      Expect(!seat->Dead && manager_->CountLiving() == 1, "the winner is the last seat alive");
    });
    // Seats without this component get no handler here.
    if (auto* player = seat->object().Get<DovavGamePlay>()) {
      player->currentrevoler.changed.Add(*manager_,
                                         [this, player](int, int, bool) { NotePull(*player, false); });
    }
  }
}

void MatchWatcher::CheckTurns() {
  const auto holders = std::ranges::count_if(manager_->Players(),
                                             [](const PlayerStats* seat) { return seat->HaveTurn.value(); });
  // No holder at all is allowed; only a second one breaks the rule.
  Expect(holders <= 1, "never two seats with the turn");
}

void MatchWatcher::Finish() {
  Expect(engine_.scenes().active() == kLobbyScene, "the match ends in the lobby");
  Expect(winners_.size() == 1, "exactly one winner");
  // Counts as a win only if the human is the sole winner. For human seat 2 and winners {2}, won is
  // 1, so wins must rise by 1 and losses by 1 - 1 = 0; for winners {3}, wins stay and losses rise
  // by 1.
  const int won = winners_ == std::vector{humanSeat_} ? 1 : 0;
  const Career career = ReadCareer();
  Expect(career.matches == careerBefore_.matches + 1 && career.wins == careerBefore_.wins + won &&
             career.losses == careerBefore_.losses + 1 - won,
         "the career gains one match, and one win or one loss");
  Report("lobby");
}

MatchWatcher::Career MatchWatcher::ReadCareer() {
  const DatabaseManager& career = *DatabaseManager::instance();
  return {career.Deck + career.Dice, career.Wins, career.Loses};
}

void MatchWatcher::NewRound() {
  // Checked before the resets below, which wipe the call and its verdict.
  Expect(!caller_ || judged_, "a call is judged before the next round");
  standing_.reset();
  caller_.reset();
  judged_ = false;
}

void MatchWatcher::ExpectToAct(const PlayerStats& seat) {
  Expect(!seat.Dead, "a dead seat never acts");
  Expect(seat.Slot == manager_->ActivePlayerSlot, "only the active seat acts");
  // The caller is forgotten only in NewRound, so after a call nobody may act for the rest of the
  // round.
  Expect(!caller_, "one liar check at a time, and no move during it");
}

void MatchWatcher::NoteCall(const PlayerStats& seat) {
  Report("call", {{"seat", seat.Slot.value()}});
  ExpectToAct(seat);
  Expect(standing_ && standing_->seat != seat.Slot, "every call has another seat's standing claim");
  // Recorded after ExpectToAct, which would otherwise take this very call for an earlier one.
  caller_ = seat.Slot;
}

void MatchWatcher::NoteVerdict(const PlayerStats& loser, bool bluffed) {
  // The exchange marks the call as judged and returns whether it already was, so a second verdict
  // in the same round fails.
  Expect(caller_ && !std::exchange(judged_, true), "each call has one verdict");
  // If seat 1 claims and seat 2 calls, seat 1 must lose when it bluffed, and seat 2 when it did
  // not.
  Expect(loser.Slot.value() == (bluffed ? standing_->seat : caller_), "whoever was wrong loses");
}

void MatchWatcher::Report(std::string_view name, const Event& fields) {
  // Comes before the test for a receiver, so progress counts even when nobody listens.
  progressAt_ = engine_.clock().realNow();
  if (report_) {
    const double seconds = engine_.clock().now() - *startedAt_;
    // Game seconds since the start, rounded to milliseconds: 12.34567 becomes 12.346.
    Event event = {{"t", std::round(seconds * 1000) / 1000}, {"event", name}};
    event.update(fields);
    report_(std::move(event));
  }
}

void MatchWatcher::Expect(bool holds, std::string_view invariant) {
  if (!holds) {
    Fail(fmt::format("broken: {}", invariant));
  }
}

void MatchWatcher::Fail(std::string reason) {
  // Keeps the first reason, since later failures may only follow from it.
  if (failure_.empty()) {
    failure_ = std::move(reason);
  }
}

}  // namespace quibbet::autoplay
