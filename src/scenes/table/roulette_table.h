#pragma once

#include <functional>

#include "scenes/table/table.h"

namespace quibbet::scenes {

/// A row of marks, each `size` across, of which as many are lit as `lives` says.
void AddLives(Object& parent, float size, const std::function<int()>& lives);

}  // namespace quibbet::scenes
