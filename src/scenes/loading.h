#pragma once

#include "game/frontend/widgets/load_new_scene.h"
#include "scenes/kit/layout.h"

namespace quibbet::scenes {

/// A line of advice, drawn afresh each time it is shown.
Text& AddHint(Object& parent, const Place& place);

/// Covers the screen with the logo and a hint, on a canvas of its own above all others. The middle is left
/// free.
Object& AddLoadingScreen(World& world);

/// Loads another scene behind the loading screen and a progress bar.
LoadNewScene& AddSceneLoader(World& world);

}  // namespace quibbet::scenes
