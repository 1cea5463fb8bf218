/*
 * Moves the volumes and the sensitivity between sliders, preferences and mixer. Saving the volumes
 * stores the sliders first and then runs SetMixer, which reads the stored values back on their way
 * to the mixer.
 */
#include "game/frontend/settings/player_preferences.h"

#include "game/frontend/settings/stored_settings.h"

namespace quibbet {

void PlayerPreferences::OnAwake() {
  settings = Canvas ? Canvas->Get<ChangeSettings>() : nullptr;
}

std::array<Slider*, 3> PlayerPreferences::VolumeSliders() const {
  return {MainVolume.Get(), MusicVolume.Get(), DialogeVolume.Get()};
}

void PlayerPreferences::SetMixer() {
  // Volumes and sliders are paired by index, so another entry in kVolumes needs another slider in
  // the array.
  for (std::size_t i = 0; i < kVolumes.size(); ++i) {
    Slider& slider = *VolumeSliders()[i];
    // An event here would run SaveMusicSettings in mid-loop, and store sliders that are not loaded
    // yet.
    slider.SetValueQuietly(kVolumes[i].stored.Read(engine().preferences()));
    engine().Service<AudioMixer>().SetFloat(kVolumes[i].mixerParameter, slider.value());
  }
}

void PlayerPreferences::SaveMusicSettings() {
  for (std::size_t i = 0; i < kVolumes.size(); ++i) {
    engine().preferences().SetFloat(kVolumes[i].stored.key, VolumeSliders()[i]->value());
  }
  engine().preferences().Save();
  SetMixer();
}

void PlayerPreferences::SaveMouseSensivity() {
  engine().preferences().SetFloat(kMouseSensitivity.key, MouseSensvity->value());
  engine().preferences().Save();
}

void PlayerPreferences::LoadPrefs() {
  MouseSensvity->SetValue(kMouseSensitivity.Read(engine().preferences()));
}

}  // namespace quibbet
