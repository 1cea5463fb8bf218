#pragma once

#include <cstdint>

#include "engine/core/log.h"
#include "engine/net/wire.h"

// A packet is a row of messages, each a packed length, a kind and the fields listed below.
namespace engine {

/// Peers of different versions do not talk to each other.
inline constexpr int kProtocolVersion = 1;

enum class Message {
  // From a client.
  Hello,   ///< version; the host token, when this peer's own server side runs, else 0
  Loaded,  ///< The answer to CaughtUp.

  // Both ways.
  Call,  ///< object, component index, call number, arguments

  // From the server.
  Welcome,   ///< client number; whether this is the host's own client
  Scene,     ///< name
  Spawn,     ///< object; except to the host's own client: owner, origin and every variable
  Despawn,   ///< object
  Variable,  ///< object, component index, variable number, value
  CaughtUp,  ///< A new client has been sent the scene and every object.
};

/// Names a spawned object on every peer.
enum class ObjectId : std::uint16_t { None = 0xFFFF };

template <>
struct Codec<ObjectId> {
  static void Write(Writer& out, ObjectId id) { out.WriteFixed(static_cast<std::uint16_t>(id), sizeof id); }
  static ObjectId Read(Reader& in) { return static_cast<ObjectId>(in.ReadFixed(sizeof(ObjectId))); }
};

/// Puts one message together, in a buffer that is used again for the next.
class Draft {
 public:
  /// Starts afresh. More fields can be added through the result.
  template <class... Fields>
  Writer Begin(Message kind, const Fields&... fields) {
    bytes_.clear();
    Writer out(bytes_);
    out.Write(kind, fields...);
    return out;
  }

  void AppendTo(Bytes& packet) const {
    Writer out(packet);
    out.WritePacked(bytes_.size());
    out.WriteBytes(bytes_);
  }

 private:
  Bytes bytes_;
};

/// Hands each message to `take(kind, reader)`, which says whether it was sound, for as long as `wanted()`.
void ReadPacket(ByteView packet, const auto& wanted, const auto& take) {
  for (Reader frames(packet); !frames.rest().empty() && wanted();) {
    Reader in(frames.ReadBytes(frames.ReadPacked()));
    const Message kind = in.Read<Message>();
    if (!in.ok() || !take(kind, in)) {
      LogWarning("Dropped a bad message of kind {}.", static_cast<int>(kind));
    }
  }
}

}  // namespace engine
