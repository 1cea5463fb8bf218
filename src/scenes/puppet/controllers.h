#pragma once

#include "engine/anim/animator_controller.h"
#include "scenes/puppet/puppet.h"

namespace quibbet::scenes {

/// The head state that faces ahead.
inline constexpr AnimatorName kHeadIdle = "待机";

/// Each skin idles at a pace of its own, so that a table does not breathe in step.
ControllerRef BodyController(AssetLibrary& assets, PuppetRole role, int skin);
ControllerRef HeadController(AssetLibrary& assets);
ControllerRef GunController(AssetLibrary& assets);

}  // namespace quibbet::scenes
