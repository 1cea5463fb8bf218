#pragma once

#include <cmath>
#include <vector>

#include "platform/audio/audio_output.h"
#include "support/test_engine.h"

namespace support {

/// A stretch of stereo sound.
struct Recording {
  std::vector<float> left;
  std::vector<float> right;

  static float Peak(const std::vector<float>& side) {
    return std::abs(std::ranges::max(side, {}, [](float sample) { return std::abs(sample); }));
  }
  float peak() const { return std::max(Peak(left), Peak(right)); }
};

/// Hears an engine through the real sound output, on a loopback device.
class Listener {
 public:
  static constexpr float kSilence = 1e-4f;

  explicit Listener(TestEngine& engine) : Listener(engine, platform::AudioDevice::OpenLoopback()) {}

  /// Steps the engine for that long.
  Recording Hear(double seconds) {
    Recording heard;
    for (long frame = std::lround(seconds / TestEngine::kFrame); frame > 0; --frame) {
      engine_.StepFrames();
      output_.Update();
      const std::vector<float> samples = device_.Render(TestEngine::kFrame);
      for (std::size_t i = 0; i < samples.size(); i += 2) {
        heard.left.push_back(samples[i]);
        heard.right.push_back(samples[i + 1]);
      }
    }
    return heard;
  }

  /// A moment's sound, once the last change has taken effect.
  Recording HearSettled() {
    Hear(0.1);
    return Hear(0.1);
  }

 private:
  Listener(TestEngine& engine, std::unique_ptr<platform::AudioDevice> device)
      : engine_(engine), device_(*device), output_(engine, std::move(device)) {}

  TestEngine& engine_;
  platform::AudioDevice& device_;
  platform::AudioOutput output_;
};

}  // namespace support
