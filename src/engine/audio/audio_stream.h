#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// A sound that is read piece by piece. Samples run from -1 to 1, and those of several channels alternate.
class AudioStream {
 public:
  virtual ~AudioStream() = default;

  /// Fills the front of `samples` and returns how many it wrote: fewer than asked only at the sound's end.
  virtual std::size_t Read(std::span<float> samples) = 0;
  /// Goes to a position, in samples of one channel.
  virtual void Seek(int position) = 0;
};

struct AudioFormat {
  /// Samples of one channel.
  int sampleCount = 0;
  int channels = 1;
  int sampleRate = 44100;
};

/// Reads the first and last page of an Ogg Vorbis file, which costs far less than starting a decoder.
/// Throws AssetError when it is no such file.
AudioFormat ReadVorbisFormat(const std::filesystem::path& file);

/// A file that cannot be decoded reads as empty.
std::unique_ptr<AudioStream> OpenAudioFile(const std::filesystem::path& file);

}  // namespace engine
