#include "game/table/effects/face_animator.h"

#include <algorithm>
#include <cmath>

namespace quibbet {

std::span<const float> ClipReader::Read(const AudioClip& clip, int position, int count) {
  // A mouth moves on by a frame's worth of samples at a time. Seeking a compressed file means finding its
  // page first, which costs more than decoding that short way, so the stream is read through instead.
  constexpr int kChunk = 1 << 14;
  if (clip.streamed() || position < 0 || count <= 0) {
    return {};
  }
  if (&clip == clip_ && position == windowAt_ && count == windowCount_) {
    return window_;
  }
  if (&clip != clip_ || position < position_) {
    clip_ = &clip;
    stream_ = clip.Open();
    position_ = 0;
  }
  const int channels = clip.channels();
  windowAt_ = -1;
  while (position_ < position) {
    samples_.resize(static_cast<std::size_t>(std::min(position - position_, kChunk)) * channels);
    const std::size_t read = stream_->Read(samples_);
    position_ += static_cast<int>(read) / channels;
    if (read < samples_.size()) {
      return {};
    }
  }
  samples_.resize(static_cast<std::size_t>(count) * channels);
  const std::size_t read = stream_->Read(samples_);
  position_ += static_cast<int>(read) / channels;
  windowAt_ = position;
  windowCount_ = count;
  window_ = std::span(samples_).first(read);
  return window_;
}

float FaceAnimator::GetLoudness(int clipposition, const AudioClip& clip) const {
  if (SampleWindow <= 0 || clipposition < SampleWindow) {
    return 0;
  }
  float sum = 0;
  for (const float sample : heard_.Read(clip, clipposition - SampleWindow, SampleWindow)) {
    sum += std::abs(sample);
  }
  return sum / static_cast<float>(SampleWindow * clip.channels());
}

float FaceAnimator::MouthAngle() const {
  if (!source || !source->clip || !source->isPlaying()) {
    return 0;
  }
  const float loudness = GetLoudness(source->samplePosition(), *source->clip) * Sensivity;
  return std::lerp(MinScale, MaxScale, std::clamp(loudness, 0.0F, 1.0F));
}

void FaceAnimator::OnUpdate() {
  if (isOwner() && Mouth) {
    // The first two angles really are the bone's position, which the rig keeps at zero.
    const Vec3 position = Mouth->localPosition();
    Mouth->SetLocalEuler({position.x, position.y, MouthAngle()});
  }
}

}  // namespace quibbet
