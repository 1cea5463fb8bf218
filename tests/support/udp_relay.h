#pragma once

#include <cstdint>
#include <map>

#include <enet/enet.h>

#include "engine/core/random.h"
#include "engine/net/wire.h"

namespace support {

/// What the way between a client and the host does to datagrams, in each direction.
struct Link {
  float loss = 0;
  double delay = 0;  // seconds
  /// Up to this many seconds more, so that datagrams overtake each other.
  float jitter = 0;
  float duplication = 0;
  /// Between these times, in seconds from the start, nothing gets through on the way to the host.
  double cutFrom = 0;
  double cutUntil = 0;
};

/// Stands between one client and the host on the loopback interface, and treats their datagrams as a link
/// does.
class UdpRelay {
 public:
  UdpRelay(std::uint16_t hostPort, Link link, std::uint64_t seed);
  UdpRelay(const UdpRelay&) = delete;
  UdpRelay& operator=(const UdpRelay&) = delete;
  ~UdpRelay() { enet_socket_destroy(socket_); }

  /// Where the client connects.
  std::uint16_t port() const { return own_.port; }

  /// Lets that much time pass, takes what has arrived and passes on what is due.
  void Step(double seconds);

 private:
  struct Datagram {
    ENetAddress to;
    engine::Bytes bytes;
  };

  void TakeArrivals();
  bool Chance(float share) { return share > 0 && random_.Range(0.0f, 1.0f) < share; }

  Link link_;
  engine::Random random_;
  ENetAddress host_;
  ENetAddress client_{};
  ENetAddress own_;
  ENetSocket socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  std::multimap<double, Datagram> underWay_;  // by when they are due
  double now_ = 0;
};

}  // namespace support
