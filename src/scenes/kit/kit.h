#pragma once

// All that a scene builder needs to lay out a screen in the game's theme.

#include "scenes/kit/controls.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/theme.h"
#include "scenes/strings/common.h"
