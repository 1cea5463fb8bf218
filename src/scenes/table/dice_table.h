#pragma once

#include <functional>
#include <vector>

#include "scenes/kit/kit.h"

// What the dice table's display and its players have in common.
namespace quibbet::scenes {

/// The faces one to six.
std::vector<Sprite> DieIcons();

/// A row of three hearts of that size, of which the lost ones are faint.
Object& AddLives(Object& parent, const Place& place, float size, const std::function<int()>& lives);

}  // namespace quibbet::scenes
