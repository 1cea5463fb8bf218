#pragma once

#include <string_view>

#include "game/prelude.h"

namespace quibbet::scenes {

inline constexpr std::string_view kCreditsScene = "Credits";

/// The credits roll beside four of the puppets, who take their bow.
void BuildCreditsScene(World& world);

}  // namespace quibbet::scenes
