#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/network_manager.h"
#include "game/table/manager.h"

namespace quibbet {
class DiceGamePlay;
class DovavGamePlay;
}  // namespace quibbet

namespace quibbet::autoplay {

/// Follows one match on the host, from the server's state and calls alone. It reports what happens, and keeps
/// its own account of the play to hold the game against. docs/simulation.md lists the events and the checks.
class MatchWatcher : private CallTap {
 public:
  using Event = nlohmann::ordered_json;

  /// Each event has "t" and "event" first. The watcher must be destroyed before the engine.
  MatchWatcher(Engine& engine, std::function<void(Event)> report);
  ~MatchWatcher() override;

  /// Call after every frame.
  void Watch();

  /// The match is over, and the lobby is open again.
  bool finished() const { return finished_; }
  /// The first broken invariant; empty while there is none.
  const std::string& failure() const { return failure_; }
  void Fail(std::string reason);

 private:
  struct Career {
    int matches;
    int wins;
    int losses;
  };
  struct Move {
    int seat;
    std::vector<int> values;  // a throw's cards, or a bid's count and face
  };

  void AfterServerCall(const CallRecord& call) override;
  void OnCallSent(const CallRecord& call) override;

  // match_watcher.cpp: what holds at both tables.
  void Begin();
  void CheckTurns();
  void Finish();
  void Report(std::string_view name, const Event& fields = Event::object());
  void Expect(bool holds, std::string_view invariant);
  void ExpectToAct(const PlayerStats& seat);
  void NoteCall(const PlayerStats& seat);
  void NoteVerdict(const PlayerStats& loser, bool bluffed);
  void NewRound();
  static Career ReadCareer();

  // match_watcher_tables.cpp
  void WatchCardCall(const CallRecord& call, DovavGamePlay& seat);
  void NoteDeal();
  void NoteThrow(const DovavGamePlay& seat, const std::vector<int>& cards);
  void NotePull(const DovavGamePlay& seat, bool dead);
  void NoteRoll();
  void NoteBid(const DiceGamePlay& seat);
  void NoteJudgement(const PlayerStats& loser);

  Engine& engine_;
  std::function<void(Event)> report_;
  Handle<Manager> manager_;
  std::optional<double> startedAt_;
  double progressAt_;
  std::string failure_;
  bool finished_ = false;

  Career careerBefore_{};
  int humanSeat_ = 0;
  std::vector<int> winners_;

  // This round.
  std::array<std::vector<int>, kSeatCount> held_;  // each seat's cards or dice
  std::optional<Move> standing_;
  std::optional<int> caller_;
  bool judged_ = false;
  int tableCard_ = 0;
  int diceRound_ = 0;
  int lives_ = 0;  // of all seats together
};

}  // namespace quibbet::autoplay
