#pragma once

#include <array>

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

constexpr LevelProgress ProgressAt(int xp) {
  for (int next = 1; next < kLevelCount; ++next) {
    if (xp < kLevelThresholds[next]) {
      return {static_cast<Levels>(next - 1), kLevelThresholds[next] - (xp > 0 ? xp : 0)};
    }
  }
  return {Levels::MasterofDeception, 0};
}

}  // namespace quibbet
