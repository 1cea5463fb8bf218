#pragma once

#include <cstdint>

namespace engine {

/// Game time, in seconds. Scaled time stands still while the scale is 0; real time never does.
class Clock {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// Factor from real to scaled time, from the next frame on.
  float scale = 1;

  double now() const { return now_; }
  double realNow() const { return realNow_; }
  float delta() const { return delta_; }
  float realDelta() const { return realDelta_; }
  /// Frames begun so far.
  std::uint64_t frame() const { return frame_; }

  void Advance(double realSeconds) {
    ++frame_;
    realNow_ += realSeconds;
    now_ += realSeconds * scale;
    realDelta_ = static_cast<float>(realSeconds);
    delta_ = realDelta_ * scale;
  }

 private:
  double now_ = 0;
  double realNow_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
