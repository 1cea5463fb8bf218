#pragma once

#include <array>

#include "game/tables/roulette/roulette_game_manager.h"
#include "game/tables/roulette/roulette_game_play.h"
#include "support/udp_session.h"

namespace support {

/// Four peers of the real game, seated at the roulette table as a mode that started it would seat them. The
/// host sits at seat 0, and seat 3 plays over a slow link.
class RouletteMatch {
 public:
  RouletteMatch();

  Peer& PeerAt(int seat) { return peers_.at(seat)->Use(); }
  /// A seat as the player at `viewer` has it; by default the server's copy.
  quibbet::RouletteGamePlay& Seat(int seat, int viewer = 0);
  quibbet::PlayerStats& Stats(int seat, int viewer = 0) { return *Seat(seat, viewer).playerStats; }
  quibbet::Manager& Table(int viewer = 0) { return *PeerAt(viewer).Get<quibbet::Manager>(); }
  quibbet::RouletteGameManager& Referee(int viewer = 0) { return *Table(viewer).RouletteGame; }

  /// Spins the table's revolver, and gives the seats in the order of play from the one that it chose.
  std::array<int, quibbet::kSeatCount> Spin();
  /// Gives a seat the gun without a round's start.
  void HandGunTo(int seat);
  /// Decides the next pull.
  void SetChamber(bool loaded);
  /// Waits until some seat holds the gun and has reloaded it. -1 when none comes to.
  int AwaitHolder();

  void SetKey(int seat, engine::Key key, bool pressed);
  /// Holds a key for a while, and lets the consequences reach every peer.
  void Hold(int seat, engine::Key key, double seconds);
  void Tap(int seat, engine::Key key) { Hold(seat, key, TestEngine::kFrame); }
  void Pull(int seat, bool loaded);
  /// Long enough for a call to reach the server, and its answer everyone.
  void Settle() { session.StepSeconds(0.3); }

  UdpSession session;

 private:
  std::array<Peer*, quibbet::kSeatCount> peers_{};
};

}  // namespace support
