#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "game/controls.h"
#include "game/table/manager.h"
#include "support/udp_session.h"

namespace quibbet {

class CharController;

using Condition = std::function<bool()>;

/// A row of a schedule.
struct Moment {
  std::string_view what;
  double seconds;
  /// Frames on top of that: one for each message on the way, and for each seat that is skipped.
  int frames;
  Condition reached;
};

struct MatchSetUp {
  /// One plays offline against the bots; more play each other over UDP.
  int humans = 1;
  std::uint64_t seed = 1;
  /// The way to the last human who joins.
  support::Link link{};
  /// The characters that the humans choose, in the order they join; the lobby's first where none is given.
  std::vector<int> skins{};
};

/// A match in the real scenes, from the frame in which the seats are placed. Players are numbered in the
/// order of play from the host's human, who is player 0, wherever the draw has seated them.
class Match {
 public:
  explicit Match(GameMode table, MatchSetUp setUp = {});

  /// From the lobby to the frame in which the seats are placed.
  void Begin(GameMode table);

  // Each of these makes the engine that it reaches into the current one.
  support::Peer& host() { return peers_.front()->Use(); }
  support::Peer& PeerOf(int player) { return owners_.at(player)->Use(); }
  /// The match controller on the host, or on a player's peer.
  Manager& manager(int player = 0) { return *PeerOf(player).Get<Manager>(); }
  /// A player's seat on the host, or on another player's peer.
  PlayerStats& stats(int player, int seenBy = 0);
  template <class Seat>
  Seat& SeatOf(int player, int seenBy = 0) {
    return *stats(player, seenBy).object().Get<Seat>();
  }

  int SlotOf(int player) const { return (hostSlot_ + player) % static_cast<int>(owners_.size()); }
  /// The players who hold the turn on the host.
  std::vector<int> TurnHolders();
  const std::vector<support::Peer*>& peers() const { return peers_; }

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Long enough for a message and its answers to reach everyone.
  void Settle() { Step(6); }
  /// Throws, which fails the test, when the condition does not come to hold in time.
  void Await(std::string_view what, const Condition& condition, double seconds = 60);
  /// Waits until the player's own peer knows of it.
  void AwaitTurnOf(int player);
  void AwaitLobby();
  /// Steps until all are reached, and expects each in exactly its frame, counted from this one.
  void ExpectSchedule(std::vector<Moment> moments);

  /// Steps until a bot's head has left moves of two lengths, and expects each next move to blend in over
  /// `fadeFor` the length of the move that it left.
  void ExpectHeadBlends(int player, const std::function<float(float)>& fadeFor);

  /// Taps each button, and ends with the frame in which the game sees the last.
  void Press(int player, std::initializer_list<std::string_view> buttons);
  void Leave(int player);
  /// The number of warnings that the host has logged since this was last asked.
  int TakeWarnings();

 private:
  std::unique_ptr<support::Peer> offline_;
  std::unique_ptr<support::UdpSession> online_;
  std::vector<support::Peer*> peers_;
  std::vector<support::Peer*> owners_;  // by player
  int hostSlot_ = 0;
};

/// Whether a plain black picture covers the whole window, in front of the scene.
bool WindowIsBlack(Engine& engine);
/// Whether every part of the seat's head is drawn.
bool HeadIsDrawn(const CharController& character);
/// Whether the seat's head, drawn or not, or its neck just below it, lies in the picture of the camera that
/// shows, in the pose that it is drawn in.
bool HeadIsInPicture(const CharController& character);
/// The box round the meshes under `root` in the pose that they are drawn in, in window pixels; with
/// `hiddenToo`, those that are not drawn count as well.
Box OnScreen(const Camera& camera, const Object& root, bool hiddenToo = false);

}  // namespace quibbet
