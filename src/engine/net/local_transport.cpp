/*
 * Carries packets between the two sides through a pair of queues, one for each direction, which
 * share one link state: listening, connected and the current peer number. Starting a client needs
 * a listening server, and closing the link from one side leaves a Disconnected event for the
 * other.
 */
#include "engine/net/local_transport.h"

#include <utility>

namespace engine {

using enum TransportEvent::Kind;

void LocalTransport::Queue::Push(TransportEvent::Kind kind, int peer, ByteView packet) {
  if (end_ == events_.size()) {
    events_.emplace_back();
  }
  TransportEvent& event = events_[end_++];
  event.kind = kind;
  event.peer = peer;
  event.packet.assign(packet.begin(), packet.end());
}

bool LocalTransport::Queue::Pop(TransportEvent& event) {
  if (next_ == end_) {
    Clear();
    return false;
  }
  // The caller's old buffer goes into the queue in exchange, where a later Push refills it.
  std::swap(event, events_[next_++]);
  return true;
}

void LocalTransport::StopServer() {
  Disconnect(peer_);
  toServer_.Clear();
  listening_ = false;
}

void LocalTransport::SendToClient(int peer, ByteView packet) {
  if (connected_ && peer == peer_) {
    toClient_.Push(Packet, peer_, packet);
  }
}

void LocalTransport::Disconnect(int peer) {
  if (peer == peer_ && std::exchange(connected_, false)) {
    toClient_.Push(Disconnected, peer_);
  }
}

bool LocalTransport::StartClient() {
  if (!listening_ || connected_) {
    return false;
  }
  connected_ = true;
  // A new number for each link makes a late Disconnect or packet for the earlier peer miss.
  ++peer_;
  toServer_.Push(Connected, peer_);
  toClient_.Push(Connected, peer_);
  return true;
}

void LocalTransport::StopClient() {
  toClient_.Clear();
  if (std::exchange(connected_, false)) {
    toServer_.Push(Disconnected, peer_);
  }
}

void LocalTransport::SendToServer(ByteView packet) {
  if (connected_) {
    toServer_.Push(Packet, peer_, packet);
  }
}

}  // namespace engine
