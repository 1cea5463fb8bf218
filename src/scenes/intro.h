#pragma once

#include "game/prelude.h"

namespace quibbet::scenes {

/// The first second: the logo drops in on its strings.
void BuildIntroScene(World& world);

}  // namespace quibbet::scenes
