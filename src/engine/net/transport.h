#pragma once

#include "engine/net/wire.h"

namespace engine {

/// Something that happened on one side of a transport. Reusing one keeps its buffer.
struct TransportEvent {
  enum class Kind { Connected, Packet, Disconnected };

  Kind kind = Kind::Packet;
  /// On the server side: which client. No two get the same number in one run of the server.
  int peer = 0;
  Bytes packet;
};

/// Carries packets between a server and its clients, reliably and in order. Nothing blocks, and nothing is
/// delivered except by polling. A side that stops or disconnects hears no event for it; the other end does.
class Transport {
 public:
  virtual ~Transport() = default;

  /// False when it cannot listen.
  virtual bool StartServer() = 0;
  virtual void StopServer() = 0;
  /// Fills in the next event; false when there is none.
  virtual bool PollServer(TransportEvent& event) = 0;
  virtual void SendToClient(int peer, ByteView packet) = 0;
  virtual void Disconnect(int peer) = 0;

  /// False when the attempt cannot even begin. Otherwise Connected or Disconnected follows.
  virtual bool StartClient() = 0;
  virtual void StopClient() = 0;
  virtual bool PollClient(TransportEvent& event) = 0;
  virtual void SendToServer(ByteView packet) = 0;
};

}  // namespace engine
