#include "support/udp_session.h"

#include <array>
#include <cmath>
#include <deque>
#include <ranges>
#include <stdexcept>

#include <enet/enet.h>

#include "platform/net/udp_transport.h"

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr enet_uint32 kFrameMilliseconds = 16;

int FramesIn(double seconds) {
  return static_cast<int>(std::ceil(seconds / TestEngine::kFrame));
}

ENetAddress LoopbackAddress(std::uint16_t port) {
  ENetAddress address{.port = port};
  enet_address_set_host_ip(&address, kLoopback);
  return address;
}

}  // namespace

/// Stands between one client and the host, and loses and delays their datagrams.
class UdpSession::Relay {
 public:
  Relay(std::uint16_t hostPort, Link link, std::uint64_t seed)
      : link_(link), random_(seed), host_(LoopbackAddress(hostPort)) {
    enet_socket_bind(socket_, &own_);
    enet_socket_get_address(socket_, &own_);
    enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1);
  }
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;
  ~Relay() { enet_socket_destroy(socket_); }

  std::uint16_t port() const { return own_.port; }

  void Step() {
    ++frame_;
    TakeArrivals();
    for (; !underWay_.empty() && underWay_.front().due <= frame_; underWay_.pop_front()) {
      Datagram& datagram = underWay_.front();
      const ENetBuffer buffer{datagram.bytes.data(), datagram.bytes.size()};
      enet_socket_send(socket_, &datagram.to, &buffer, 1);
    }
  }

 private:
  struct Datagram {
    int due;
    ENetAddress to;
    engine::Bytes bytes;
  };

  void TakeArrivals() {
    std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
    ENetBuffer buffer{bytes.data(), bytes.size()};
    ENetAddress from;
    for (int size; (size = enet_socket_receive(socket_, &from, &buffer, 1)) > 0;) {
      const bool fromHost = from.port == host_.port;
      if (!fromHost) {
        client_ = from;
      }
      if (random_.Range(0.0f, 1.0f) >= link_.loss) {
        underWay_.push_back({frame_ + FramesIn(link_.delay),
                             fromHost ? client_ : host_,
                             {bytes.begin(), bytes.begin() + size}});
      }
    }
  }

  Link link_;
  engine::Random random_;
  ENetAddress host_;
  ENetAddress client_{};
  ENetAddress own_ = LoopbackAddress(0);
  ENetSocket socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  std::deque<Datagram> underWay_;
  int frame_ = 0;
};

UdpSession::UdpSession(SetUp setUp, engine::EngineConfig hostConfig) : setUp_(std::move(setUp)) {
  engine::NetworkManager& network = AddPeer(std::move(hostConfig)).network();
  auto transport = std::make_unique<platform::UdpTransport>(kLoopback, 0);
  const platform::UdpTransport& udp = *transport;
  network.transports().Add(std::move(transport));
  if (!network.StartServer() || !network.StartClient()) {
    throw std::runtime_error("The host did not start.");
  }
  port_ = udp.port();
}

UdpSession::~UdpSession() = default;

Peer& UdpSession::AddPeer(engine::EngineConfig config) {
  Peer& peer = *peers_.emplace_back(std::make_unique<Peer>(std::move(config)));
  setUp_(peer);
  return peer;
}

Peer& UdpSession::Join(engine::EngineConfig config, Link link) {
  std::uint16_t port = port_;
  if (link.loss > 0 || link.delay > 0) {
    port = relays_.emplace_back(std::make_unique<Relay>(port_, link, peers_.size()))->port();
  }
  Peer& peer = AddPeer(std::move(config));
  engine::MultiTransport& transports = peer.network().transports();
  transports.SetClientTransport(transports.Add(std::make_unique<platform::UdpTransport>(kLoopback, port)));
  peer.network().StartClient();
  return peer;
}

void UdpSession::StepFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    enet_time_set(enet_time_get() + kFrameMilliseconds);
    for (const auto& relay : relays_) {
      relay->Step();
    }
    for (const auto& peer : peers_ | std::views::reverse) {
      if (!peer->frozen) {
        peer->StepFrames();
      }
    }
  }
}

void UdpSession::StepSeconds(double seconds) {
  StepFrames(FramesIn(seconds));
}

bool UdpSession::StepUntil(const std::function<bool()>& condition, double seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) {
      return false;
    }
    StepFrames();
  }
  return true;
}

}  // namespace support
