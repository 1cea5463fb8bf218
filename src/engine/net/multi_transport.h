#pragma once

#include <memory>
#include <vector>

#include "engine/net/transport.h"

namespace engine {

/// Several transports as one. The server side listens on any of them; the client side uses the chosen one.
class MultiTransport final : public Transport {
 public:
  /// Returns its index. The first one is the client's until another is chosen.
  int Add(std::unique_ptr<Transport> transport);
  /// Takes effect when the client side next starts.
  void SetClientTransport(int index) { chosen_ = index; }

  /// Listens on that transport alone, or on it as well.
  bool StartServer(int index);

  /// Listens on all; false when any of them cannot.
  bool StartServer() override;
  void StopServer() override;
  bool PollServer(TransportEvent& event) override;
  void SendToClient(int peer, ByteView packet) override;
  void Disconnect(int peer) override;

  bool StartClient() override;
  void StopClient() override;
  bool PollClient(TransportEvent& event) override;
  void SendToServer(ByteView packet) override;

 private:
  /// A peer's number here is its own transport's number for it, times this, plus that transport's index.
  static constexpr int kMaxTransports = 8;

  std::vector<std::unique_ptr<Transport>> transports_;
  int chosen_ = 0;
  Transport* client_ = nullptr;
};

}  // namespace engine
