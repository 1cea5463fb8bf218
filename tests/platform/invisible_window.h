#pragma once

#include <cstdlib>

#include "platform/window/window.h"

namespace support {

/// The real window's settings for a test: on drivers that need neither a display nor a sound card.
inline platform::WindowOptions InvisibleWindow(engine::Resolution size) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return {.size = size};
}

}  // namespace support
