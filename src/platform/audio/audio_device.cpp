/*
 * Opens an OpenAL device for the speakers or for rendering into memory, and makes its context
 * current. Both factories silence the standard error while they try, and judge success by the
 * context alone, which stays null if either the device or the context fails. On destruction the
 * context goes before the device, as OpenAL requires.
 */
#include "platform/audio/audio_device.h"

#include <cmath>

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {
namespace {

// The sound systems that are tried in turn each print their complaints straight to the standard error.
class MutedStandardError {
 public:
  // The member initializer of saved_ has run by now, so the real stream is kept before it is
  // replaced. The redirection holds for the whole process, other threads included.
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// Null when the library lacks the function. The caller must name the matching pointer type.
template <class Function>
Function Extension(const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  // The lambda ends the muting before the warning below is logged.
  auto device = [] {
    const MutedStandardError muted;
    return std::make_unique<AudioDevice>(alcOpenDevice(nullptr), std::vector<ALCint>());
  }();
  if (!device->context_) {
    engine::LogWarning("No sound device was found, so the game is silent");
    return nullptr;
  }
  return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  const MutedStandardError muted;
  const auto openLoopback = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
  // Left without the closing zero, which the constructor adds after its own attributes.
  const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
  auto device = std::make_unique<AudioDevice>(openLoopback ? openLoopback(nullptr) : nullptr, format);
  // The move is spelled out because a conditional expression would otherwise try to copy the
  // pointer.
  return device->context_ ? std::move(device) : nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, std::vector<ALCint> attributes)
    : device_(device, alcCloseDevice) {
  if (device_) {
    // Without the head filter the mix keeps its colour, and sounds the same on speakers and headphones.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    context_.reset(alcCreateContext(device, attributes.data()));
    alcMakeContextCurrent(context_.get());
  }
}

// Only for a device from OpenLoopback. Half a second is 22050 frames, hence 44100 floats.
std::vector<float> AudioDevice::Render(double seconds) {
  const auto count = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
  std::vector<float> samples(2 * static_cast<std::size_t>(count));
  Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device_.get(), samples.data(), count);
  return samples;
}

void AudioDevice::DestroyContext(ALCcontext* context) {
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace platform
