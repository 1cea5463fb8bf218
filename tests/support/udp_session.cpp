/*
 * Runs the host and its clients as engines in one process and steps them in lockstep. The
 * constructor makes the host first and remembers its port; joining clients connect to that port,
 * or to a relay in front of it. Stepping by seconds or until a condition holds comes down to
 * StepFrames, which moves ENet's clock, then the relays, then the peers.
 */
#include "support/udp_session.h"

#include <cmath>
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

}  // namespace

UdpSession::UdpSession(SetUp setUp, engine::EngineConfig hostConfig) : setUp_(std::move(setUp)) {
  engine::NetworkManager& network = AddPeer(std::move(hostConfig)).network();
  auto transport = std::make_unique<platform::UdpTransport>(kLoopback, 0);
  // The transport stays where it is when its pointer is moved. Its port is read after the start,
  // since port 0 was asked for.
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
    port = relays_.emplace_back(std::make_unique<UdpRelay>(port_, link, peers_.size()))->port();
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
      relay->Step(TestEngine::kFrame);
    }
    // The host is the front peer, so it steps last.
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
  // Checks before each frame and after the last: three frames allow four checks.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) {
      return false;
    }
    StepFrames();
  }
  return true;
}

}  // namespace support
