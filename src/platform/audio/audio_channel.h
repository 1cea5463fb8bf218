#pragma once

#include <array>
#include <memory>
#include <vector>

#include <AL/al.h>

#include "engine/audio/audio_clip.h"

namespace platform {

/// One sound on the current device. It is decoded a piece at a time, ahead of what is heard, so starting the
/// longest music costs no more than starting a click.
class AudioChannel {
 public:
  /// Silent until the first Feed.
  AudioChannel(engine::AudioClipRef clip, int position);
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  void SetGain(float gain);
  /// From -1 (on the listener's left) to 1. A stereo clip stays as it is.
  void SetPan(float pan);

  /// Call once a frame: tops up the queue and keeps it playing.
  void Feed(bool loop);
  void Pause();

  const engine::AudioClipRef& clip() const { return clip_; }
  /// The clip has been heard to its end.
  bool finished() const { return exhausted_ && idle_.size() == buffers_.size(); }

 private:
  static constexpr int kBufferCount = 8;

  void ReclaimPlayed();
  void QueueNext(bool loop);

  engine::AudioClipRef clip_;
  std::unique_ptr<engine::AudioStream> stream_;
  std::vector<float> piece_;
  ALuint source_ = 0;
  std::array<ALuint, kBufferCount> buffers_{};
  std::vector<ALuint> idle_;
  bool exhausted_ = false;
};

}  // namespace platform
