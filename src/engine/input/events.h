#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/keys.h"

// What a device or a test tells the Input service.
namespace engine {

/// A key that is pressed again while it is held counts as the keyboard's auto-repeat.
struct KeyEvent {
  Key key = Key::None;
  bool pressed = true;
};

/// The mouse with its left button, or a finger.
struct PointerEvent {
  enum class Action { Move, Press, Release };
  static constexpr int kMouse = 0;

  Action action = Action::Move;
  Vec2 position{0};  // window pixels from the top left
  int pointer = kMouse;
};

/// Goes to what lies under the mouse.
struct WheelEvent {
  float notches = 0;  // away from the player is positive
};

/// Finished text, from the keyboard or an input method.
struct TextEvent {
  std::string text;
};

/// The text that an input method is still working on. It replaces the one before.
struct CompositionEvent {
  std::string text;
};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent, CompositionEvent>;

}  // namespace engine
