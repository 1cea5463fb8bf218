#pragma once

#include <vector>

#include "engine/net/transport.h"

namespace engine {

/// The in-process transport: it joins a peer's client side to its own server side, without a socket.
class LocalTransport final : public Transport {
 public:
  bool StartServer() override { return listening_ = true; }
  void StopServer() override;
  bool PollServer(TransportEvent& event) override { return toServer_.Pop(event); }
  void SendToClient(int peer, ByteView packet) override;
  void Disconnect(int peer) override;

  bool StartClient() override;
  void StopClient() override;
  bool PollClient(TransportEvent& event) override { return toClient_.Pop(event); }
  void SendToServer(ByteView packet) override;

 private:
  // A queue whose entries keep their buffers, so that steady traffic allocates nothing.
  class Queue {
   public:
    void Push(TransportEvent::Kind kind, int peer, ByteView packet = {});
    bool Pop(TransportEvent& event);
    void Clear() { next_ = end_ = 0; }

   private:
    std::vector<TransportEvent> events_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
  };

  Queue toServer_;
  Queue toClient_;
  int peer_ = 0;  // rises with each start of the client
  bool listening_ = false;
  bool connected_ = false;
};

}  // namespace engine
