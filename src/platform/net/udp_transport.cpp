#include "platform/net/udp_transport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include <enet/enet.h>
#include <enet/time.h>

#include "engine/core/log.h"

namespace platform {
namespace {

using engine::ByteView;
using engine::TransportEvent;

constexpr std::size_t kMostClients = 32;
constexpr std::size_t kChannels = 1;
/// Bounds what a peer can make this one allocate.
constexpr std::size_t kLargestPacket = 256 * 1024;
constexpr std::size_t kMostWaitingBytes = 4 * kLargestPacket;

// In milliseconds.
constexpr enet_uint32 kSilenceLimit = 9000;
constexpr enet_uint32 kResendSlack = 100;
/// Between the later tries of a packet that has gone unanswered once. On a long lossy link, a wait of a whole
/// round trip between them would leave too few tries within the silence limit, and take a live peer for gone.
constexpr enet_uint32 kRetryInterval = 250;

std::optional<ENetAddress> Resolve(const std::string& name, std::uint16_t port) {
  static const bool kLibraryReady = enet_initialize() == 0;
  ENetAddress address{.port = port};
  if (!kLibraryReady || enet_address_set_host(&address, name.c_str()) != 0) {
    engine::LogError("Cannot find the address \"{}\".", name);
    return std::nullopt;
  }
  return address;
}

// ENet doubles the wait before each resend, without bound. On a lossy link one unlucky packet would hold up
// the whole ordered stream for many seconds, and a silent peer would be noticed late. This holds from the
// first datagram of the handshake: until the side that was dialled hears that its answer arrived, the
// dialler's packets are dropped unanswered, and both wait on that answer's resends.
void LimitBackoff(ENetPeer& peer) {
  const enet_uint32 longest = peer.roundTripTime + kResendSlack;
  ENetList& unanswered = peer.sentReliableCommands;
  for (auto* node = enet_list_begin(&unanswered); node != enet_list_end(&unanswered); node = node->next) {
    auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
    const enet_uint32 wait = command.sendAttempts > 1 ? std::min(longest, kRetryInterval) : longest;
    command.roundTripTimeout = std::min(command.roundTripTimeout, wait);
    if (const enet_uint32 due = command.sentTime + command.roundTripTimeout;
        ENET_TIME_LESS(due, peer.nextTimeout)) {
      peer.nextTimeout = due;
    }
  }
}

}  // namespace

/// One socket and its peers. Once closed it reports nothing more, but goes on delivering what was sent and
/// saying goodbye for as long as it is polled.
class UdpTransport::Endpoint {
 public:
  /// The number of the first peer, which for a client is its server.
  static constexpr int kFirstPeer = 0;

  /// Listens at `address`, or only dials out without one. None when there is no socket to be had.
  static std::unique_ptr<Endpoint> Open(const ENetAddress* address) {
    ENetHost* host = enet_host_create(address, address != nullptr ? kMostClients : 1, kChannels, 0, 0);
    return host != nullptr ? std::make_unique<Endpoint>(*host) : nullptr;
  }

  explicit Endpoint(ENetHost& host) : host_(&host, enet_host_destroy) {
    host.maximumPacketSize = kLargestPacket;
    host.maximumWaitingData = kMostWaitingBytes;
  }

  ~Endpoint() {
    for (ENetPeer& peer : slots()) {
      enet_peer_disconnect_now(&peer, 0);
    }
  }

  std::uint16_t port() const { return host_->address.port; }
  bool finished() const {
    return closed_ && std::ranges::all_of(slots(), [](const ENetPeer& peer) {
             return peer.state == ENET_PEER_STATE_DISCONNECTED;
           });
  }

  bool Dial(const ENetAddress& address) {
    ENetPeer* peer = enet_host_connect(host_.get(), &address, kChannels, 0);
    if (peer != nullptr) {
      Admit(*peer);
    }
    return peer != nullptr;
  }

  void Send(int number, ByteView bytes) {
    const auto peer = peers_.find(number);
    if (peer == peers_.end()) {
      return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet != nullptr && enet_peer_send(peer->second, 0, packet) != 0) {
      enet_packet_destroy(packet);
      engine::LogWarning("A packet of {} bytes could not be sent.", bytes.size());
    }
    enet_host_flush(host_.get());
  }

  void Disconnect(int number) {
    if (const auto peer = peers_.extract(number)) {
      enet_peer_disconnect_later(peer.mapped(), 0);
      enet_host_flush(host_.get());
    }
  }

  void Close() {
    closed_ = true;
    while (!peers_.empty()) {
      Disconnect(peers_.begin()->first);
    }
  }

  bool Poll(TransportEvent& event) {
    for (ENetPeer& peer : slots()) {
      if (peer.state != ENET_PEER_STATE_DISCONNECTED) {
        LimitBackoff(peer);  // also while the handshake is under way, before the peer is reported
      }
    }
    ENetEvent raw;
    while (enet_host_service(host_.get(), &raw, 0) > 0) {
      if (Translate(raw, event)) {
        return true;
      }
    }
    return false;
  }

 private:
  std::span<ENetPeer> slots() const { return {host_->peers, host_->peerCount}; }

  int Admit(ENetPeer& peer) {
    enet_peer_timeout(&peer, ENET_PEER_TIMEOUT_LIMIT, kSilenceLimit, kSilenceLimit);
    peers_.emplace(nextPeer_, &peer);
    return nextPeer_++;
  }

  // False for an event of a peer that has been told to go.
  bool Translate(const ENetEvent& raw, TransportEvent& event) {
    const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(raw.packet, enet_packet_destroy);
    const auto known = std::ranges::find(peers_, raw.peer, &decltype(peers_)::value_type::second);
    if (raw.type == ENET_EVENT_TYPE_CONNECT && closed_) {
      enet_peer_disconnect(raw.peer, 0);
      return false;
    }
    if (raw.type == ENET_EVENT_TYPE_CONNECT) {
      // The game sends a few kilobytes a second at most: jitter is no reason to send less.
      raw.peer->packetThrottleDeceleration = 0;
      // The dialler times its silence from its first unanswered attempt, and the library stops that clock
      // only on an acknowledgement. The handshake's answer is none, so the clock would run on from the
      // dialling, and the handshake's time would be taken off the limit for the packets that follow.
      raw.peer->earliestTimeout = 0;
      event.kind = TransportEvent::Kind::Connected;
      event.peer = known != peers_.end() ? known->first : Admit(*raw.peer);
      return true;
    }
    if (known == peers_.end()) {
      return false;
    }
    event.peer = known->first;
    if (raw.type == ENET_EVENT_TYPE_RECEIVE) {
      event.kind = TransportEvent::Kind::Packet;
      event.packet.assign(packet->data, packet->data + packet->dataLength);
    } else {
      event.kind = TransportEvent::Kind::Disconnected;
      peers_.erase(known);
    }
    return true;
  }

  std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_;
  std::map<int, ENetPeer*> peers_;
  int nextPeer_ = kFirstPeer;
  bool closed_ = false;
};

UdpTransport::UdpTransport(std::string address, std::uint16_t port)
    : address_(std::move(address)), port_(port) {}

UdpTransport::~UdpTransport() = default;

bool UdpTransport::StartServer() {
  const std::optional<ENetAddress> address = Resolve(address_, port_);
  server_ = nullptr;  // an earlier run may still hold the port
  server_ = address ? Endpoint::Open(&*address) : nullptr;
  if (server_ == nullptr) {
    engine::LogError("Cannot listen on {}:{}.", address_, port_);
    return false;
  }
  port_ = server_->port();
  return true;
}

void UdpTransport::StopServer() {
  if (server_ != nullptr) {
    server_->Close();
  }
}

bool UdpTransport::PollServer(TransportEvent& event) {
  return Poll(server_, event);
}

void UdpTransport::SendToClient(int peer, ByteView packet) {
  if (server_ != nullptr) {
    server_->Send(peer, packet);
  }
}

void UdpTransport::Disconnect(int peer) {
  if (server_ != nullptr) {
    server_->Disconnect(peer);
  }
}

bool UdpTransport::StartClient() {
  const std::optional<ENetAddress> address = Resolve(address_, port_);
  client_ = address ? Endpoint::Open(nullptr) : nullptr;
  return client_ != nullptr && client_->Dial(*address);
}

void UdpTransport::StopClient() {
  if (client_ != nullptr) {
    client_->Close();
  }
}

bool UdpTransport::PollClient(TransportEvent& event) {
  return Poll(client_, event);
}

void UdpTransport::SendToServer(ByteView packet) {
  if (client_ != nullptr) {
    client_->Send(Endpoint::kFirstPeer, packet);
  }
}

bool UdpTransport::Poll(std::unique_ptr<Endpoint>& endpoint, TransportEvent& event) {
  if (endpoint != nullptr && endpoint->finished()) {
    endpoint = nullptr;
  }
  return endpoint != nullptr && endpoint->Poll(event);
}

}  // namespace platform
