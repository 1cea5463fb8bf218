#pragma once

#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/net/network_manager.h"
#include "engine/net/network_object.h"

namespace fuzz {

/// Turns a fuzzer's bytes into messages that get past the decoder: they name objects that exist on the peer
/// under attack, and carry values of the declared types, mostly small and now and then outrageous.
class Forger {
 public:
  Forger(FuzzedDataProvider& input, engine::Engine& victim) : input_(input), victim_(victim) {}

  // Each gives one message as a packet, which is empty when there is nothing to aim at.

  /// A server call of an object that a remote client owns.
  engine::Bytes ServerCall();
  engine::Bytes ClientCall();
  engine::Bytes Variable();
  engine::Bytes Despawn();
  /// Of a second object like one that exists, for any owner.
  engine::Bytes Spawn();
  engine::Bytes Scene();
  /// Any kind, with any content.
  engine::Bytes Noise();

 private:
  template <class T>
  T Pick(const std::vector<T>& items) {
    return items.empty() ? T{} : items[input_.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)];
  }
  bool Rarely() { return input_.ConsumeIntegral<std::uint8_t>() >= 224; }

  std::vector<engine::NetworkObject*> Spawned() const;
  engine::Bytes Call(bool toServer);
  engine::Bytes Packet() const;

  void WriteArguments(engine::Writer out, const engine::CallBase& call);
  void WriteValue(engine::Writer out, const engine::SyncBase& variable);
  template <class... Args>
  bool WriteIfTakes(engine::Writer out, const engine::CallBase& call);
  template <class T>
  bool WriteIfHolds(engine::Writer out, const engine::SyncBase& variable);
  template <class T>
  void Write(engine::Writer out);
  void WriteNoise(engine::Writer out);

  FuzzedDataProvider& input_;
  engine::Engine& victim_;
  engine::Draft draft_;
};

}  // namespace fuzz
