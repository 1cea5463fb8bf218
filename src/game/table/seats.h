#pragma once

#include <string_view>

#include "engine/core/text.h"

namespace quibbet {

inline constexpr int kSeatCount = 4;

/// The tag of every table player.
inline constexpr std::string_view kPlayerTag = "Player";

/// A player's name as the table shows it.
inline std::string_view ShortName(std::string_view name) {
  constexpr int kShownCharacters = 11;
  return engine::FirstCharacters(name, kShownCharacters);
}

}  // namespace quibbet
