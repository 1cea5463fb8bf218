#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

/// An on-screen control that holds virtual buttons while it is pressed. It also looks pressed while a key
/// holds the first of them. Keys do not navigate to it.
class TouchButton : public Selectable {
 public:
  explicit TouchButton(std::string_view button) : buttons{std::string(button)} { navigable = false; }

  std::vector<std::string> buttons;
  /// False hides it with its descendants, and lets pointers through.
  bool visible = true;
  /// False leaves it on show but deaf.
  bool active = true;

 private:
  void OnDisable() override { OnPointerUp(); }
  void Present(Presentation& presentation) override;
  bool Hides() const override { return !visible; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp() override;
  bool IsPressed() const override;

  bool holding_ = false;
};

/// Feeds a virtual axis with `gain` times the speed of a drag that begins on it, in screen widths a second.
/// Rightwards is positive.
class DragArea : public Widget {
 public:
  explicit DragArea(std::string_view axis, float gain = 16) : axis(axis), gain(gain) {}

  std::string axis;
  float gain;

 private:
  bool CatchesPointer() const override { return true; }
  bool TakesDrags() const override { return true; }
  void OnDrag(const Pointer& pointer) override;
};

}  // namespace engine
