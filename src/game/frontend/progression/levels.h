#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace quibbet {

/// The level titles, lowest first.
enum class Levels {
  TruthTeller,
  Rookie,
  Trickster,
  Hustler,
  ConArtist,
  SilverTonguedDevil,
  MasterofDeception
};

/// The experience at which each title begins.
inline constexpr std::array kLevelThresholds = {0, 1000, 1500, 2000, 2500, 3000, 4000};
inline constexpr int kLevelCount = kLevelThresholds.size();

struct LevelProgress {
  Levels level;
  /// Experience still needed for the next title; 0 at the last.
  int needs;

  bool operator==(const LevelProgress&) const = default;
};

/// A negative experience, which only an edited save file holds, is that much further from the next title.
constexpr LevelProgress ProgressAt(int xp) {
  for (int next = 1; next < kLevelCount; ++next) {
    if (xp < kLevelThresholds[next]) {
      const std::int64_t needs = std::int64_t{kLevelThresholds[next]} - xp;
      return {static_cast<Levels>(next - 1),
              static_cast<int>(std::min<std::int64_t>(needs, std::numeric_limits<int>::max()))};
    }
  }
  return {Levels::MasterofDeception, 0};
}

}  // namespace quibbet
