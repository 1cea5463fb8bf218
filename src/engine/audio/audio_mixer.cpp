/*
 * Maps exposed names to groups, keeps one level in decibels for each group, and turns levels into
 * amplitude factors on request.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

void AudioMixer::Expose(std::string parameter, AudioGroup group) {
  exposed_[std::move(parameter)] = group;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto found = exposed_.find(parameter);
  if (found == exposed_.end()) {
    LogWarning("The mixer has no parameter named {}", parameter);
    return;
  }
  decibels_[static_cast<int>(found->second)] = decibels;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  const auto found = exposed_.find(parameter);
  if (found == exposed_.end()) {
    return std::nullopt;
  }
  return decibels_[static_cast<int>(found->second)];
}

float AudioMixer::Gain(AudioGroup group) const {
  // Master's own level must not count twice.
  return OwnGain(AudioGroup::Master) * (group == AudioGroup::Master ? 1 : OwnGain(group));
}

float AudioMixer::OwnGain(AudioGroup group) const {
  const float decibels = decibels_[static_cast<int>(group)];
  // 20 dB is a factor of 10 and -20 dB one of 0.1. The limits apply only here, so GetFloat returns
  // a level just as it was set.
  return decibels > kSilentDecibels ? std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20) : 0;
}

}  // namespace engine
