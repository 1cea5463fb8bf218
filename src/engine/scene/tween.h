#pragma once

#include <functional>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

enum class Ease { Linear, InSine, OutCubic, InOutSine, OutBack };

/// Bends a progress from 0 to 1; both ends stay where they are.
float Eased(Ease ease, float progress);

// Ready-made routines, in scaled time. Start them on a component like any other.

/// Calls `apply` with the eased progress at once and in every frame, last with exactly 1.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);

Routine After(float seconds, std::function<void()> call);

/// Calls after `delay`, and from then on every `interval`.
Routine Repeat(float delay, float interval, std::function<void()> call);

/// A list of callbacks and pauses, put together step by step.
class TweenSequence {
 public:
  void AppendCallback(std::function<void()> call) { steps_.push_back({std::move(call), 0}); }
  void AppendInterval(float seconds) { steps_.push_back({nullptr, seconds}); }
  bool empty() const { return steps_.empty(); }

  static Routine Play(TweenSequence sequence);

 private:
  struct Step {
    std::function<void()> call;
    float pause;
  };

  std::vector<Step> steps_;
};

}  // namespace engine
