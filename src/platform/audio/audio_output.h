#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_device.h"

namespace platform {

/// Makes an engine heard: it mirrors the live audio sources on a device, and never changes them.
///
/// The listener is the camera that shows. A positional source is panned towards its side, and is as loud
/// across the table as nearby.
class AudioOutput {
 public:
  /// Without a device it stays silent.
  explicit AudioOutput(engine::Engine& engine,
                       std::unique_ptr<AudioDevice> device = AudioDevice::OpenDefault());

  /// Call after each step of the engine.
  void Update();

 private:
  /// A source's playback and the channel that plays it.
  struct Mirror {
    engine::Handle<engine::AudioSource> source;
    std::uint64_t playback;
    std::unique_ptr<AudioChannel> channel;
    /// When it was cut off and began to fade.
    std::optional<double> cutAt = std::nullopt;
    /// Below 1 when other sources began the same clip at the same moment.
    float share = 1;
  };

  void OpenNewChannels(engine::AudioSource& source);
  /// Copies of one clip that begin together add up in phase and are heard as one sound, yet would be as loud
  /// as all of them: the four seats that load their guns or close their cups at one moment would overload the
  /// output. Each copy is turned down by their number, so that together they are as loud as one.
  void ShareNewChannels(std::size_t firstNew);
  /// False once the channel is of no more use.
  bool Follow(Mirror& mirror);
  float PanOf(const engine::AudioSource& source) const;

  engine::Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Mirror> mirrors_;
};

}  // namespace platform
