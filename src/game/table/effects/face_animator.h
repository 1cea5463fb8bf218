#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/net/network_behaviour.h"
#include "game/prelude.h"

namespace quibbet {

/// Reads stretches of a clip that follow one another, decoding only as far as it is asked to. Unlike
/// `AudioClip::Samples`, it never holds a whole line in memory, which for every line ever spoken would add
/// up.
class ClipReader {
 public:
  /// The samples of that stretch, or as much of it as lies inside the clip; none for a streamed clip.
  std::span<const float> Read(const AudioClip& clip, int position, int count);

 private:
  const AudioClip* clip_ = nullptr;
  std::unique_ptr<AudioStream> stream_;
  int position_ = 0;  // the stream's, in samples of one channel
  std::vector<float> samples_;
  // The last stretch, which a sound that has not moved on since asks for again.
  int windowAt_ = -1;
  int windowCount_ = 0;
  std::span<const float> window_;
};

/// Opens a character's mouth with the loudness of what it says, on the peer that owns it.
class FaceAnimator : public NetworkBehaviour {
 public:
  int SampleWindow = 64;
  Handle<AudioSource> source;
  float MaxScale = 0;  // degrees at full loudness
  float MinScale = 0;  // degrees in a silent stretch of a line
  Handle<Object> Mouth;
  float Sensivity = 1;  // the gain on the loudness

  /// The mean size of the `SampleWindow` samples before that position; 0 when there are not that many.
  float GetLoudness(int clipposition, const AudioClip& clip) const;

 private:
  void OnUpdate() override;
  float MouthAngle() const;

  mutable ClipReader heard_;
};

}  // namespace quibbet
