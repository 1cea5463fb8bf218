#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "autoplay/autopilot.h"

namespace quibbet::autoplay {

struct MatchPlan {
  GameMode table = GameMode::QuibbetsDeck;
  PlayerStyle player = PlayerStyle::Random;
  std::uint64_t seed = 0;
  int framesPerSecond = 60;
  /// The number that the trace's lines carry.
  int match = 0;
  bool traced = false;
};

struct MatchResult {
  /// Empty when the match was sound.
  std::string failure;
  double gameSeconds = 0;
  /// One JSON object a line.
  std::string trace;
};

/// Plays the whole game without devices, in a fresh engine: from the intro through one offline match and back
/// to the lobby. A warning or an error in the log fails the match. One plan always gives one result.
MatchResult Simulate(const MatchPlan& plan, std::shared_ptr<AssetLibrary> assets);

}  // namespace quibbet::autoplay
