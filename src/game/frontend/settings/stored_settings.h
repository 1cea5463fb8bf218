#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "game/prelude.h"

namespace quibbet {

/// A number in the preference store, and what it reads as until the player has set it.
struct StoredNumber {
  std::string_view key;
  float fallback;

  float Read(const Preferences& preferences) const { return preferences.GetFloat(key, fallback); }
};

/// A volume that the player can set, in decibels.
struct Volume {
  StoredNumber stored;
  std::string_view mixerParameter;
  AudioGroup group;
};

inline constexpr std::array<Volume, 3> kVolumes = {{
    {{"MainVolume", 0}, "MasterVolume", AudioGroup::Master},
    {{"MusicVolume", -4}, "MusicVolume", AudioGroup::Music},
    {{"DialogeVolume", 5}, "DialogeVolume", AudioGroup::Dialogue},
}};
inline constexpr StoredNumber kMouseSensitivity{"MouseSensivity", 50};
inline constexpr std::string_view kQualityKey = "Quality";

/// Exposes the mixer's volumes, and puts the stored volumes and quality level in force. For launch.
void ApplyStoredSettings(Engine& engine);

}  // namespace quibbet
