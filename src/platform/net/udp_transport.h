#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/transport.h"

namespace platform {

/// A transport over UDP, on ENet. A peer that has not answered for nine seconds counts as gone.
class UdpTransport final : public engine::Transport {
 public:
  static constexpr std::uint16_t kDefaultPort = 27315;

  /// The server side listens at this address and the client side connects to it. "0.0.0.0" listens on every
  /// interface; port 0 on any free port.
  explicit UdpTransport(std::string address, std::uint16_t port = kDefaultPort);
  ~UdpTransport() override;

  /// Once the server side has started: the port that it got.
  std::uint16_t port() const { return port_; }

  bool StartServer() override;
  void StopServer() override;
  bool PollServer(engine::TransportEvent& event) override;
  void SendToClient(int peer, engine::ByteView packet) override;
  void Disconnect(int peer) override;

  bool StartClient() override;
  void StopClient() override;
  bool PollClient(engine::TransportEvent& event) override;
  void SendToServer(engine::ByteView packet) override;

 private:
  class Endpoint;

  static bool Poll(std::unique_ptr<Endpoint>& endpoint, engine::TransportEvent& event);

  std::string address_;
  std::uint16_t port_;
  std::unique_ptr<Endpoint> server_;
  std::unique_ptr<Endpoint> client_;
};

}  // namespace platform
