#pragma once

#include <functional>

#include <fuzzer/FuzzedDataProvider.h>

#include "autoplay/autopilot.h"
#include "engine/net/local_transport.h"
#include "support/test_engine.h"

namespace fuzz {

/// A host and one guest, each the whole game with a player who presses buttons at random, and the wire
/// between them, onto which packets can be slipped in either's name.
class Wiretap {
 public:
  /// The input decides on the table, and on whether play has begun or the two are still in the lobby.
  explicit Wiretap(FuzzedDataProvider& input);

  engine::Engine& host() { return host_; }
  engine::Engine& guest() { return guest_; }

  void SendToHost(engine::ByteView packet) { wire_.SendToServer(packet); }
  void SendToGuest(engine::ByteView packet);

  /// Until the input is used up: runs `attack`, and lets time pass as the input says.
  void Play(const std::function<void()>& attack);

 private:
  void Step(int frames);

  FuzzedDataProvider& input_;
  const quibbet::GameMode table_;
  engine::LocalTransport wire_;
  support::TestEngine host_;
  support::TestEngine guest_;
  quibbet::autoplay::Autopilot hostPlayer_;
  quibbet::autoplay::Autopilot guestPlayer_;
  bool eager_ = false;  // the players head for the table whenever they are in the lobby
};

}  // namespace fuzz
