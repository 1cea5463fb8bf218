#pragma once

#include "game/prelude.h"

namespace quibbet::scenes {

/// Makes an engine into Quibbet: registers every scene, creates what lives for the whole run and opens the
/// intro. Throws AssetError, here or in a later step, when something that a scene needs is missing.
void SetUpGame(Engine& engine);

}  // namespace quibbet::scenes
