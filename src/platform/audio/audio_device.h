#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace platform {

/// An OpenAL device with its context, which is current for as long as it exists: one at a time in a process.
/// A limiter keeps the sum of all sounds from clipping.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// The system's default output. None, with a warning in the log, when there is no such thing.
  static std::unique_ptr<AudioDevice> OpenDefault();
  /// A stereo device that plays only when Render is called.
  static std::unique_ptr<AudioDevice> OpenLoopback();

  /// Takes over the device, which may be null.
  AudioDevice(ALCdevice* device, std::vector<ALCint> attributes);

  /// The loopback device's next samples, left and right in turn.
  std::vector<float> Render(double seconds);

 private:
  static void DestroyContext(ALCcontext* context);

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
  std::unique_ptr<ALCcontext, decltype(&DestroyContext)> context_{nullptr, DestroyContext};
};

}  // namespace platform
