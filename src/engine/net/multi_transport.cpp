/*
 * Joins the transports by folding each one's index into the peer numbers that its server side
 * reports, and unfolding it again to send or disconnect. The client side talks to one transport,
 * fixed when it starts.
 */
#include "engine/net/multi_transport.h"

#include <algorithm>
#include <cassert>

namespace engine {

int MultiTransport::Add(std::unique_ptr<Transport> transport) {
  assert(transports_.size() < kMaxTransports);
  transports_.push_back(std::move(transport));
  return static_cast<int>(transports_.size()) - 1;
}

bool MultiTransport::StartServer(int index) {
  return transports_.at(index)->StartServer();
}

bool MultiTransport::StartServer() {
  return std::ranges::all_of(transports_, &Transport::StartServer);
}

void MultiTransport::StopServer() {
  std::ranges::for_each(transports_, &Transport::StopServer);
}

bool MultiTransport::PollServer(TransportEvent& event) {
  for (int index = 0; index < std::ssize(transports_); ++index) {
    if (transports_[index]->PollServer(event)) {
      // Peer 3 of transport 2 becomes 3 * 8 + 2 = 26; later 26 % 8 gives back 2 and 26 / 8 gives
      // 3.
      event.peer = event.peer * kMaxTransports + index;
      return true;
    }
  }
  return false;
}

void MultiTransport::SendToClient(int peer, ByteView packet) {
  transports_[peer % kMaxTransports]->SendToClient(peer / kMaxTransports, packet);
}

void MultiTransport::Disconnect(int peer) {
  transports_[peer % kMaxTransports]->Disconnect(peer / kMaxTransports);
}

bool MultiTransport::StartClient() {
  // Kept after StopClient, so that events still queued there can be polled. A newly chosen index
  // does not divert a running client.
  client_ = transports_.at(chosen_).get();
  return client_->StartClient();
}

void MultiTransport::StopClient() {
  if (client_ != nullptr) {
    client_->StopClient();
  }
}

bool MultiTransport::PollClient(TransportEvent& event) {
  return client_ != nullptr && client_->PollClient(event);
}

void MultiTransport::SendToServer(ByteView packet) {
  if (client_ != nullptr) {
    client_->SendToServer(packet);
  }
}

}  // namespace engine
