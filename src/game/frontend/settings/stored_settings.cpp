/*
 * Walks kVolumes and hands the mixer each stored or default number under its parameter name, then
 * sets the quality level. The two names can differ: "MainVolume" feeds "MasterVolume".
 */
#include "game/frontend/settings/stored_settings.h"

#include "engine/render/screen.h"

namespace quibbet {

void ApplyStoredSettings(Engine& engine) {
  auto& mixer = engine.Service<AudioMixer>();
  for (const Volume& volume : kVolumes) {
    mixer.Expose(std::string(volume.mixerParameter), volume.group);
    mixer.SetFloat(volume.mixerParameter, volume.stored.Read(engine.preferences()));
  }
  engine.Service<Screen>().SetQuality(engine.preferences().GetInt(kQualityKey, Screen::kDefaultQuality));
}

}  // namespace quibbet
