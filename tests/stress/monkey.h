#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/input/events.h"

namespace stress {

/// Works the game through its input events, without rhyme or reason. One seed gives one run.
class Monkey {
 public:
  Monkey(engine::Engine& engine, std::uint64_t seed) : engine_(engine), random_(~seed) {}

  /// Does one thing, which takes anything from no frame to a minute.
  void Act();

  /// Comes to its senses: lets go of everything and backs out as a player would. False when that does not
  /// lead to a menu whose play button can be pressed.
  bool FindMenu();

  /// The scenes that were open, and the controls that were tapped.
  const std::set<std::string>& seen() const { return seen_; }

 private:
  void TapControl();
  void TapAnywhere() { Tap(AnyPixel()); }
  void Drag();
  void MoveOneFinger();
  void Scroll();
  void PressKey();
  void HoldOrReleaseKey();
  void Type();
  void Resize();
  void LoseFocus();
  void Idle();

  void Tap(engine::Vec2 pixel);
  engine::Vec2 AnyPixel();
  engine::Key AnyKey();
  void Feed(engine::InputEvent event);
  void Wait(double seconds);

  engine::Engine& engine_;
  engine::Random random_;
  std::set<std::string> seen_;
};

}  // namespace stress
