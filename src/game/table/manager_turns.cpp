/*
 * Finds seats, passes the turn and brings the match to its end. Lookups search a cached list that
 * is checked against the tagged objects each time. On the server, CheckGameEnd starts a single
 * pause, after which GameEnd is set and every peer is told to show the win menu; GameEnd also lets
 * RunReturnCountdown run down to the lobby.
 */
#include "game/session/custom_network_manager.h"
#include "game/session/scene_names.h"
#include "game/table/char_controller.h"
#include "game/table/manager.h"

namespace quibbet {

// Every lookup comes through here, so the list is only rebuilt when the tagged objects have changed.
void Manager::RefreshPlayerList() {
  const auto tagged = engine().world().Tagged(kPlayerTag);
  // Compares the objects one by one and in order, so a changed order rebuilds the list as well.
  if (std::ranges::equal(tagged, listedObjects_, {}, {}, &Handle<Object>::Get)) {
    return;
  }
  listedObjects_.assign(tagged.begin(), tagged.end());
  players_.clear();
  for (const Object* object : tagged) {
    // Tagged objects without stats are left out, so this list can be shorter than the tagged one.
    if (PlayerStats* stats = object->Get<PlayerStats>()) {
      players_.push_back(stats);
    }
  }
}

std::span<PlayerStats* const> Manager::Players() {
  RefreshPlayerList();
  return players_;
}

template <class Test>
PlayerStats* Manager::FindPlayer(Test test) {
  const auto players = Players();
  const auto found = std::ranges::find_if(players, [&](const PlayerStats* player) { return test(*player); });
  return found != players.end() ? *found : nullptr;
}

PlayerStats* Manager::GetTargetPlayer(int myslot, bool checkdead) {
  return FindPlayer(
      [=](const PlayerStats& seat) { return seat.Slot == myslot && (!checkdead || seat.InPlay()); });
}

PlayerStats* Manager::GetTargetPlayer(int myslot, Targets targetdirection) {
  return GetTargetPlayer(GetTargetSlot(myslot, targetdirection), false);
}

bool Manager::CheckSlotFull(int myslot, Targets targetdirection) {
  return GetTargetPlayer(myslot, targetdirection) != nullptr;
}

PlayerStats* Manager::GetLocalPlayer() {
  return FindPlayer(std::mem_fn(&PlayerStats::IsLocalHuman));
}

PlayerStats* Manager::GetTargetPlayerForInfo(int myslot) {
  return FindPlayer([=](const PlayerStats& seat) {
    return seat.Slot == myslot && !seat.Dead && !seat.HaveTurn && seat.Fnished;
  });
}

int Manager::CountLiving() {
  return static_cast<int>(
      std::ranges::count_if(Players(), [](const PlayerStats* seat) { return !seat->Dead; }));
}

int Manager::CountInPlay() {
  return static_cast<int>(std::ranges::count_if(Players(), &PlayerStats::InPlay));
}

bool Manager::AnyoneHasTurn() {
  return FindPlayer([](const PlayerStats& seat) { return seat.HaveTurn.value(); }) != nullptr;
}

void Manager::GiveTurn() {
  CountDown = kTurnSeconds;
  // Starts one past the active seat and wraps round. With four seats and seat 2 active, it tries
  // 3, 0, 1 and then 2. If no seat is in play, the turn stays where it is and just the countdown
  // is reset.
  for (int step = 1; step <= kSeatCount; ++step) {
    if (PlayerStats* next = GetTargetPlayer((ActivePlayerSlot + step) % kSeatCount, true)) {
      next->HaveTurn = true;
      ActivePlayerSlot = next->Slot;
      return;
    }
  }
}

void Manager::GiveTurnToActiveSeat() {
  // Being finished doesn't matter here, unlike in GiveTurn, which asks for a seat in play.
  if (PlayerStats* active = ActivePlayer(); active != nullptr && !active->Dead) {
    active->HaveTurn = true;
  } else {
    GiveTurn();
  }
}

void Manager::RunTurnCountdown() {
  const PlayerStats* active = GameStarted ? ActivePlayer() : nullptr;
  if (active == nullptr) {
    return;
  }
  // While the active seat doesn't hold the turn, the countdown is kept full, so the next turn
  // starts with all its seconds.
  if (!active->HaveTurn) {
    CountDown = kTurnSeconds;
  } else if (CountDown > 0) {
    // The last step can end a little below zero: 0.01 less a frame of 0.02 leaves -0.01, and there
    // it stops.
    CountDown -= clock().delta();
  }
}

void Manager::CheckGameEnd() {
  // Nobody left alive also ends the match. The flag keeps later frames from starting the pause
  // again.
  if (!endgamechecked && CountLiving() <= 1) {
    endgamechecked = true;
    Start(EndAfterPause());
  }
}

// Leaves time for the last death to play out.
Routine Manager::EndAfterPause() {
  constexpr float kAfterShot = 5;
  constexpr float kAfterPoison = 15;
  co_await Seconds{mode == GameMode::QuibbetsDeck ? kAfterShot : kAfterPoison};
  GameEnd = true;
  EndGameRpc();
}

void Manager::OnEndGame() {
  manager = Instance();
  // There is no survivor when the last players died together; the menu still opens, but no seat is
  // marked as winner.
  PlayerStats* survivor = FindPlayer([](const PlayerStats& seat) { return !seat.Dead; });
  if (isServer() && survivor != nullptr) {
    survivor->Winner = true;
  }
  SpectatorUI->SetActive(false);
  WinMenu->SetActive(true);
  ReportBreakInPlay();
}

void Manager::RunReturnCountdown() {
  if (!GameEnd) {
    return;
  }
  CountDownLobby -= clock().delta();
  // The countdown goes on below zero, so the flag makes sure that the lobby is asked for once.
  if (CountDownLobby < 0 && !std::exchange(loading, true)) {
    managerr->StartGame(kLobbyScene);
  }
}

void Manager::ReturnMenu() {
  // A player who leaves after dying has the loss counted first, while the seat can still be found.
  if (const PlayerStats* seat = GetLocalPlayer(); seat != nullptr && seat->Dead) {
    seat->object().Get<CharController>()->CountLoss();
  }
  // An online host stops the server for everyone; a client, or an offline player, just leaves the
  // session.
  if (!CustomNetworkManager::isOfflineMode() && network().serverActive()) {
    network().StopServer();
  } else {
    managerr->LeaveSession();
  }
}

}  // namespace quibbet
