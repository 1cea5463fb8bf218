#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/net/network_manager.h"
#include "support/test_engine.h"
#include "support/udp_relay.h"

namespace support {

/// One engine of a session.
class Peer : public TestEngine {
 public:
  using TestEngine::TestEngine;

  /// Makes this engine the current one, so that `Instance` accessors in the same statement reach it.
  Peer& Use() {
    MakeCurrent();
    return *this;
  }
  /// This peer's `T::Instance()`. It makes this engine the current one too.
  template <class T>
  T* Get() {
    return Use().Service<engine::Handle<T>>().Get();
  }
  engine::NetworkManager& network() { return *Get<engine::NetworkManager>(); }

  /// A peer that is frozen is not stepped, and so falls silent like a killed process.
  bool frozen = false;
};

/// A host and its remote clients in one process, talking real UDP on the loopback interface. They step
/// together, and the transport's clock runs as fast as theirs, so no test waits for real time to pass.
class UdpSession {
 public:
  /// Prepares an engine. It must create a NetworkManager whose transport 0 is the in-process one.
  using SetUp = std::function<void(engine::Engine&)>;

  /// Starts the host's server side and its own client.
  explicit UdpSession(SetUp setUp, engine::EngineConfig hostConfig = {});
  ~UdpSession();

  Peer& host() { return *peers_.front(); }
  std::uint16_t port() const { return port_; }

  /// Makes another engine, and starts its client side. It is connected some frames later.
  Peer& Join(engine::EngineConfig config = {}, Link link = {});

  /// Each frame steps the clients and then the host, whose engine is current afterwards.
  void StepFrames(int frames = 1);
  void StepSeconds(double seconds);
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

 private:
  Peer& AddPeer(engine::EngineConfig config);

  SetUp setUp_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::vector<std::unique_ptr<UdpRelay>> relays_;
  std::uint16_t port_ = 0;
};

}  // namespace support
