#pragma once

#include <optional>

#include "engine/input/input.h"
#include "platform/window/window.h"

union SDL_Event;

namespace platform {

/// Carries a window's events to an engine: keys, mouse, fingers, text, its size and the request to close it.
class EventPump {
 public:
  EventPump(Window& window, engine::Engine& engine);

  /// Call before each step.
  void Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void Measure();
  void FollowTextEntry();

  Window& window_;
  engine::Engine& engine_;
  engine::Input& input_;
  engine::Vec2 pixels_{1};
  engine::Vec2 pixelsPerPoint_{1};
  std::vector<std::optional<std::int64_t>> fingers_;  // a finger's pointer number is its place here, plus 1
  std::optional<engine::Input::TextEntry> textEntry_;
};

}  // namespace platform
