#pragma once

namespace engine {

/// One client of the server, by its client number. The default is none.
struct Connection {
  int id = -1;

  explicit operator bool() const { return id >= 0; }
  friend bool operator==(Connection, Connection) = default;
};

}  // namespace engine
