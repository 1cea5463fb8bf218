#pragma once

#include <cstdint>
#include <cstdlib>

namespace stress {

/// The seed of the random choices: always the same, unless QUIBBET_SEED gives another.
inline std::uint64_t Seed() {
  const char* given = std::getenv("QUIBBET_SEED");
  return given != nullptr ? std::strtoull(given, nullptr, 10) : 1;
}

}  // namespace stress
