#include "support/roulette_match.h"

#include <stdexcept>

#include "game/session/custom_network_manager.h"
#include "game/session/player_object_controller.h"
#include "scenes/game_setup.h"
#include "scenes/table/table_scene.h"

namespace support {
namespace {

using namespace quibbet;

// Under a mode that is neither cards nor dice, the Manager seats nobody and enables no referee.
constexpr GameMode kNoTable{2};

void OpenMenu(Engine& engine) {
  scenes::SetUpGame(engine);
  engine.scenes().LoadNow(kMenuScene);
}

void SeatEveryone() {
  const CustomNetworkManager& root = *CustomNetworkManager::Instance();
  Manager& manager = *Manager::Instance();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    manager.Seat(*root.GamePlayers.at(seat),
                 manager.network().RequireTemplate(scenes::RoulettePlayerName(seat)), *manager.Slots[seat]);
  }
}

void Require(bool reached, const char* what) {
  if (!reached) {
    throw std::runtime_error(what);
  }
}

}  // namespace

RouletteMatch::RouletteMatch() : session(OpenMenu, {.deviceName = "Ada"}) {
  Peer& host = *(peers_[0] = &session.host());
  const auto& players = host.Get<CustomNetworkManager>()->GamePlayers;
  for (int seat = 1; const char* name : {"Bram", "Cleo", "Dov"}) {
    Require(session.StepUntil([&] { return std::ssize(players) == seat; }), "A player did not join.");
    const Link link{.delay = seat == kSeatCount - 1 ? 0.08 : 0};
    peers_.at(seat) = &session.Join({.seed = static_cast<std::uint64_t>(seat), .deviceName = name}, link);
    ++seat;
  }
  Require(session.StepUntil([&] { return players.size() == kSeatCount; }), "The last player did not join.");
  Settle();

  // The lobby writes the mode for as long as it is open.
  host.scenes().activeChanged.Add(
      [](const std::string&) { CustomNetworkManager::Instance()->Mode = kNoTable; });
  host.Get<CustomNetworkManager>()->StartGame(kTableScene);
  Require(session.StepUntil([&] { return host.Get<Manager>() != nullptr; }), "The table did not open.");
  SeatEveryone();
  Require(session.StepUntil([&] { return Table().GameStarted.value(); }), "The match did not start.");
  Settle();
}

RouletteGamePlay& RouletteMatch::Seat(int seat, int viewer) {
  return *Table(viewer).GetTargetPlayer(seat, false)->object().Get<RouletteGamePlay>();
}

std::array<int, kSeatCount> RouletteMatch::Spin() {
  Referee().RotateRevolver();
  Settle();
  std::array<int, kSeatCount> order{};
  for (int turn = 0; turn < kSeatCount; ++turn) {
    order[turn] = (Table().ActivePlayerSlot + turn) % kSeatCount;
  }
  return order;
}

void RouletteMatch::HandGunTo(int seat) {
  Table().ActivePlayerSlot = seat;
  Stats(seat).HaveTurn = true;
  Settle();
}

void RouletteMatch::SetChamber(bool loaded) {
  Referee().Rounds.Set(Referee().CurrentBullet, loaded);
}

int RouletteMatch::AwaitHolder() {
  if (!session.StepUntil([&] { return Table().AnyoneHasTurn(); })) {
    return -1;
  }
  Settle();
  const int holder = Table().ActivePlayerSlot;
  const Animator& body = *Seat(holder, holder).animator;
  return session.StepUntil([&] { return !body.GetBool(RouletteGamePlay::kReloading); }) ? holder : -1;
}

void RouletteMatch::SetKey(int seat, Key key, bool pressed) {
  PeerAt(seat).Service<Input>().Feed(KeyEvent{key, pressed});
}

void RouletteMatch::Hold(int seat, Key key, double seconds) {
  SetKey(seat, key, true);
  session.StepSeconds(seconds);
  SetKey(seat, key, false);
  Settle();
}

void RouletteMatch::Pull(int seat, bool loaded) {
  SetChamber(loaded);
  Hold(seat, Key::MouseLeft, 0.6);
}

}  // namespace support
