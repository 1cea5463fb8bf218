#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"

/// What libFuzzer calls with each input. Each fuzzer's source file defines it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// Long frames bring the game to its later moments in few steps.
inline constexpr double kFrame = 0.25;

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run as a finding unless the promise holds.
void Require(bool holds, std::string_view promise);

bool IsUtf8(std::string_view text);

/// Does all that a frame on a screen would, short of drawing.
void Present(engine::Engine& engine);

}  // namespace fuzz
