/*
 * Puts files, callbacks and memory buffers behind one clip type, by giving the clip an opener that
 * makes a new stream on each call. Reading through a stream leaves the clip itself unchanged. Only
 * a request for a stretch of samples makes the clip open a stream of its own, decode everything
 * and keep the result.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace engine {
namespace {

// Asks a callback for the samples, and keeps to the clip's length.
class CallbackStream final : public AudioStream {
 public:
  CallbackStream(AudioFormat format, AudioClip::Reader reader, AudioClip::PositionHandler onPosition)
      : format_(format), reader_(std::move(reader)), onPosition_(std::move(onPosition)) {
    // Tells the position handler about the start before the first read.
    Seek(0);
  }

  std::size_t Read(std::span<float> samples) override {
    const std::size_t count = std::min(samples.size(), left_);
    if (count > 0) {
      reader_(samples.first(count));
      left_ -= count;
    }
    return count;
  }

  void Seek(int position) override {
    // Counts the samples of all channels: a stereo clip of 1000, sought to 400, has 1200 left. A
    // position past the end leaves none, though the handler still hears of it.
    left_ = static_cast<std::size_t>(std::max(format_.sampleCount - position, 0) * format_.channels);
    onPosition_(position);
  }

 private:
  AudioFormat format_;
  AudioClip::Reader reader_;
  AudioClip::PositionHandler onPosition_;
  std::size_t left_ = 0;
};

class MemoryStream final : public AudioStream {
 public:
  explicit MemoryStream(std::shared_ptr<const std::vector<float>> mono) : mono_(std::move(mono)) {}

  std::size_t Read(std::span<float> samples) override {
    const std::size_t count = std::min(samples.size(), mono_->size() - next_);
    std::ranges::copy(std::span(*mono_).subspan(next_, count), samples.begin());
    next_ += count;
    return count;
  }

  // Staying within the buffer keeps the subtraction in Read from wrapping round.
  void Seek(int position) override { next_ = std::min(static_cast<std::size_t>(position), mono_->size()); }

 private:
  std::shared_ptr<const std::vector<float>> mono_;
  std::size_t next_ = 0;
};

}  // namespace

AudioClip::AudioClip(std::string name, AudioFormat format, Opener open, bool streamed)
    : name_(std::move(name)), format_(format), open_(std::move(open)), streamed_(streamed) {}

AudioClip AudioClip::Load(const std::filesystem::path& file) {
  // Only the format is read here. The opener keeps the path, so the file is opened again for each
  // stream.
  return {file.stem().string(), ReadVorbisFormat(file), [file] { return OpenAudioFile(file); }, false};
}

AudioClipRef AudioClip::Streamed(std::string name, AudioFormat format, Reader reader,
                                 PositionHandler onPosition) {
  const Opener open = [=] { return std::make_unique<CallbackStream>(format, reader, onPosition); };
  return std::make_shared<const AudioClip>(AudioClip(std::move(name), format, open, true));
}

AudioClipRef AudioClip::FromSamples(std::string name, std::vector<float> mono, int sampleRate) {
  // The size has to be taken before the next statement moves the samples away.
  const AudioFormat format{.sampleCount = static_cast<int>(mono.size()), .sampleRate = sampleRate};
  const auto shared = std::make_shared<const std::vector<float>>(std::move(mono));
  // The opener and its streams share ownership of the buffer, so a stream can outlive the clip.
  const Opener open = [shared] { return std::make_unique<MemoryStream>(shared); };
  return std::make_shared<const AudioClip>(AudioClip(std::move(name), format, open, false));
}

std::span<const float> AudioClip::Samples(int position, int count) const {
  if (streamed_) {
    return {};
  }
  // Threads that arrive during the first decoding wait for it to finish. The buffer starts out as
  // zeros, so if the stream ends early the rest is silence.
  std::call_once(decoded_->once, [this] {
    decoded_->samples.resize(static_cast<std::size_t>(sampleCount()) * channels());
    Open()->Read(decoded_->samples);
  });
  const auto offset = [this](std::int64_t at) {
    // Both ends are clamped: in a mono clip of 100 samples, position 90 with count 20 yields the
    // last 10. The sum is taken in 64 bits so that it cannot overflow an int.
    return decoded_->samples.begin() + std::clamp<std::int64_t>(at, 0, sampleCount()) * channels();
  };
  return {offset(position), offset(std::int64_t{position} + std::max(count, 0))};
}

}  // namespace engine
