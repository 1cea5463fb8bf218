#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>

namespace stress {

/// The seed of the random choices: always the same, unless QUIBBET_SEED gives another.
inline std::uint64_t Seed() {
  const char* given = std::getenv("QUIBBET_SEED");
  return given != nullptr ? std::strtoull(given, nullptr, 10) : 1;
}

/// For a test whose every run should try other choices: QUIBBET_SEED when it is given, else one drawn once in
/// this process, and printed so that the run can be tried again. Processes forked after the first call share
/// it.
inline std::uint64_t FreshSeed() {
  static const std::uint64_t seed = [] {
    if (std::getenv("QUIBBET_SEED") != nullptr) {
      return Seed();
    }
    const std::uint64_t drawn = std::random_device()();
    std::cout << "QUIBBET_SEED=" << drawn << " was drawn for this run.\n" << std::flush;
    return drawn;
  }();
  return seed;
}

}  // namespace stress
