#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// A sound of known length: `assets.Load<AudioClip>("audio/sfx/tick.ogg")`, or one that code supplies as it
/// plays. Nothing is decoded until someone asks for samples. Threads may share a clip.
///
/// Lengths and positions count the samples of one channel.
class AudioClip {
 public:
  /// Fills the whole buffer with the samples that come next.
  using Reader = std::function<void(std::span<float> samples)>;
  /// Hears where reading goes on: at the start, and each time a loop comes round.
  using PositionHandler = std::function<void(int position)>;

  /// Throws AssetError unless the file is Ogg Vorbis.
  static AudioClip Load(const std::filesystem::path& file);

  /// A clip fed by callbacks. The sound output calls them on the engine's thread, between frames and a little
  /// ahead of what is heard; without an output nothing does.
  static AudioClipRef Streamed(std::string name, AudioFormat format, Reader reader,
                               PositionHandler onPosition);

  /// A clip held in memory.
  static AudioClipRef FromSamples(std::string name, std::vector<float> mono, int sampleRate);

  /// For a file, its name without folder or extension.
  const std::string& name() const { return name_; }
  int sampleCount() const { return format_.sampleCount; }
  int channels() const { return format_.channels; }
  int sampleRate() const { return format_.sampleRate; }
  /// Seconds.
  double length() const { return static_cast<double>(sampleCount()) / sampleRate(); }
  bool streamed() const { return streamed_; }

  /// The samples of that stretch, or as much of it as lies inside the clip; none for a streamed clip.
  /// The first call decodes the whole clip.
  std::span<const float> Samples(int position, int count) const;

  /// A reader of its own for each caller, at the clip's start.
  std::unique_ptr<AudioStream> Open() const { return open_(); }

 private:
  using Opener = std::function<std::unique_ptr<AudioStream>()>;

  struct Decoded {
    std::once_flag once;
    std::vector<float> samples;
  };

  AudioClip(std::string name, AudioFormat format, Opener open, bool streamed);

  std::string name_;
  AudioFormat format_;
  Opener open_;
  bool streamed_;
  std::unique_ptr<Decoded> decoded_ = std::make_unique<Decoded>();
};

}  // namespace engine
