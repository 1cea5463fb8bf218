#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

// The six characters as the menus show them.
namespace quibbet::scenes {

Sprite Portrait(int skin);

/// A hidden child that holds a seated puppet, which greets whenever it is switched on. The puppet is only
/// built when it is first shown.
Object& AddShowPuppet(Object& parent, int skin);

}  // namespace quibbet::scenes
