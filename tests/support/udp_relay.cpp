/*
 * Forwards datagrams between one client and the host through a single socket, drawing losses,
 * duplicates and jitter from a seeded generator. Each step moves the relay's own clock, queues
 * what has arrived under its due time and then sends what is due, so without delay or jitter a
 * datagram leaves in the step that took it in.
 */
#include "support/udp_relay.h"

#include <array>

namespace support {
namespace {

ENetAddress LoopbackAddress(std::uint16_t port) {
  ENetAddress address{.port = port};
  enet_address_set_host_ip(&address, "127.0.0.1");
  return address;
}

}  // namespace

UdpRelay::UdpRelay(std::uint16_t hostPort, Link link, std::uint64_t seed)
    : link_(link), random_(seed), host_(LoopbackAddress(hostPort)), own_(LoopbackAddress(0)) {
  enet_socket_bind(socket_, &own_);
  // Port 0 leaves the choice to the system, so the address is read back to learn the real port.
  enet_socket_get_address(socket_, &own_);
  enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1);
}

void UdpRelay::Step(double seconds) {
  now_ += seconds;
  TakeArrivals();
  for (; !underWay_.empty() && underWay_.begin()->first <= now_; underWay_.erase(underWay_.begin())) {
    Datagram& datagram = underWay_.begin()->second;
    const ENetBuffer buffer{datagram.bytes.data(), datagram.bytes.size()};
    enet_socket_send(socket_, &datagram.to, &buffer, 1);
  }
}

void UdpRelay::TakeArrivals() {
  std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
  ENetBuffer buffer{bytes.data(), bytes.size()};
  ENetAddress from;
  for (int size; (size = enet_socket_receive(socket_, &from, &buffer, 1)) > 0;) {
    const bool fromHost = from.port == host_.port;
    if (!fromHost) {
      // The host's answers go to whoever sent last from another port.
      client_ = from;
    }
    const bool cut = !fromHost && now_ >= link_.cutFrom && now_ < link_.cutUntil;
    const bool lost = cut || Chance(link_.loss);
    for (int copies = lost ? 0 : Chance(link_.duplication) ? 2 : 1; copies > 0; --copies) {
      underWay_.emplace(now_ + link_.delay + random_.Range(0.0f, link_.jitter),
                        Datagram{fromHost ? client_ : host_, {bytes.begin(), bytes.begin() + size}});
    }
  }
}

}  // namespace support
