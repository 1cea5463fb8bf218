#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every source plays into one group, and Master lies over them all.
enum class AudioGroup { Master, Effects, Music, Dialogue };

/// The volumes of the groups: `engine.Service<AudioMixer>()`. They outlast scenes, and start at 0 dB.
class AudioMixer {
 public:
  /// At or below this a group is silent.
  static constexpr float kSilentDecibels = -80;
  static constexpr float kLoudestDecibels = 20;

  /// Gives a group's volume a name by which it is set and read.
  void Expose(std::string parameter, AudioGroup group);

  /// A name that is not exposed is logged as a warning and changes nothing.
  void SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

  /// The factor on the amplitude of a source in that group, Master's included.
  float Gain(AudioGroup group) const;

 private:
  float OwnGain(AudioGroup group) const;

  std::map<std::string, AudioGroup, std::less<>> exposed_;
  std::array<float, static_cast<int>(AudioGroup::Dialogue) + 1> decibels_{};
};

}  // namespace engine
