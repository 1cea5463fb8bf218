#pragma once

#include <array>

#include "engine/render/screen.h"

namespace platform {

/// What a quality level draws, and so what it costs.
struct Quality {
  float bufferScale;
  bool sheen;    // rim light and highlights
  bool refined;  // light for each pixel, shadows, and blending between mipmaps
  int samples;   // for anti-aliasing; 0 for none
};

inline constexpr std::array<Quality, engine::Screen::kQualityNames.size()> kQualities = {{
    {.bufferScale = 0.5F, .sheen = false, .refined = false, .samples = 0},
    {.bufferScale = 0.7F, .sheen = true, .refined = false, .samples = 0},
    {.bufferScale = 1, .sheen = true, .refined = false, .samples = 0},
    {.bufferScale = 1, .sheen = true, .refined = true, .samples = 4},
}};

}  // namespace platform
