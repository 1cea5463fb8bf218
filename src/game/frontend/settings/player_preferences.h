#pragma once

#include <array>

#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace quibbet {

class ChangeSettings;

/// Keeps the volume and sensitivity sliders, the preference store and the engine's mixer in step. The scene
/// binds the sliders to the two Save methods. Volumes are decibels.
class PlayerPreferences : public Component {
 public:
  Handle<Slider> MainVolume;
  Handle<Slider> MusicVolume;
  Handle<Slider> DialogeVolume;  // the characters' voices
  Handle<Slider> MouseSensvity;  // of the look
  Handle<Object> Canvas;
  Handle<ChangeSettings> settings;  // taken from `Canvas`

  /// Loads the stored volumes into the sliders, without their events, and from there into the mixer.
  void SetMixer();
  void SaveMusicSettings();
  void SaveMouseSensivity();
  /// Loads the stored sensitivity into its slider, which raises its event.
  void LoadPrefs();
  /// There is nothing left to save: each control stores its value as it changes.
  void SavePrefs() {}

 private:
  void OnAwake() override;
  void OnStart() override { SetMixer(); }
  void OnQuit() override { SavePrefs(); }

  /// In the order of kVolumes.
  std::array<Slider*, 3> VolumeSliders() const;
};

/// Loads the sensitivity when its screen starts.
class ChangeSettings : public Component {
 public:
  Handle<PlayerPreferences> playerPreferences;

  void LoadPrefs() { playerPreferences->LoadPrefs(); }

  /// Carries a value from the first range over to the second.
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
  }

 private:
  void OnStart() override { LoadPrefs(); }
};

}  // namespace quibbet
