#pragma once

#include "game/table/seats.h"

namespace quibbet {

inline constexpr int kRouletteChambers = 6;

/// What a seat can say, by the number that travels.
enum class RouletteLine { Question, ClaimEmpty, ClaimLoaded };

/// The direction in which one seat sees another: the inverse of GetTargetSlot.
constexpr Targets DirectionTo(int from, int to) {
  if (from >= 0 && from < kSeatCount) {
    for (const Targets direction : {Targets::right, Targets::forward, Targets::left}) {
      if (GetTargetSlot(from, direction) == to) {
        return direction;
      }
    }
  }
  return Targets::myself;
}

/// The last life has no hand to spare.
constexpr bool CanCover(int health) {
  return health >= 2;
}

/// A hand in the way makes a bullet cost one life instead of all.
constexpr int HealthAfterShot(int health, bool covering) {
  return covering && CanCover(health) ? health - 1 : 0;
}

}  // namespace quibbet
