#pragma once

#include <cstdint>

namespace engine {

/// Keys, by their place on the keyboard, and the mouse buttons. A finger counts as the left button.
// clang-format off
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control,
  MouseLeft, MouseRight,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::MouseRight) + 1;

}  // namespace engine
