#include "game/table/effects/face_animator.h"

#include <algorithm>
#include <cmath>

namespace quibbet {

float FaceAnimator::GetLoudness(int clipposition, const AudioClip& clip) const {
  if (SampleWindow <= 0 || clipposition < SampleWindow) {
    return 0;
  }
  float sum = 0;
  for (const float sample : clip.Samples(clipposition - SampleWindow, SampleWindow)) {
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
