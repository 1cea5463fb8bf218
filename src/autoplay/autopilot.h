#pragma once

#include <cstdint>
#include <string_view>

#include "game/prelude.h"
#include "game/session/records.h"

namespace quibbet::autoplay {

enum class PlayerStyle {
  /// Presses nothing at the table.
  Idle,
  /// Presses any of the table's buttons at any moment, in turn or not.
  Random,
};

/// Stands in for the human: clicks through the menu and the lobby into an offline match, and plays the seat
/// through the virtual buttons. Its choices come from a random source of its own.
class Autopilot {
 public:
  Autopilot(Engine& engine, GameMode table, PlayerStyle style, std::uint64_t seed);

  /// Feeds the input for the next frame, which is `seconds` long.
  void Act(double seconds);

  /// The same, but it does nothing away from the table.
  void PlayAtTable(double seconds);

 private:
  void WorkMenus();
  bool Click(std::string_view name);

  Engine& engine_;
  GameMode table_;
  PlayerStyle style_;
  Random random_;
  double nextClick_ = 0;
  bool looking_ = false;
};

}  // namespace quibbet::autoplay
