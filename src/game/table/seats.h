#pragma once

#include <string_view>

#include "engine/core/text.h"
#include "game/session/records.h"

namespace quibbet {

inline constexpr int kSeatCount = 4;

/// The tag of every table player.
inline constexpr std::string_view kPlayerTag = "Player";

/// The seat in that direction. `myself`, and any seat or direction that does not exist, give seat 0.
constexpr int GetTargetSlot(int myslot, Targets targetdirection) {
  const int steps = targetdirection == Targets::right     ? 1
                    : targetdirection == Targets::forward ? 2
                    : targetdirection == Targets::left    ? 3
                                                          : 0;
  return steps != 0 && myslot >= 0 && myslot < kSeatCount ? (myslot + steps) % kSeatCount : 0;
}

/// A player's name as the table shows it.
inline std::string_view ShortName(std::string_view name) {
  constexpr int kShownCharacters = 11;
  return FirstCharacters(name, kShownCharacters);
}

}  // namespace quibbet
