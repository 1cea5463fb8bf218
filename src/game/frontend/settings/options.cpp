/*
 * Applies, cycles and stores the player's quality level in Options, while Qualitytext sets a fixed
 * level on each update and so overrides that choice wherever it runs. A third component just reads
 * stored indices into its fields.
 */
#include "game/frontend/settings/options.h"

#include "game/frontend/settings/stored_settings.h"

namespace quibbet {

void Options::OnStart() {
  // The update indexes names by quality, so a list of the wrong length is replaced as a whole.
  if (names.size() != Screen::kQualityNames.size()) {
    names = {Screen::kQualityNames.begin(), Screen::kQualityNames.end()};
  }
  auto& screen = engine().Service<Screen>();
  screen.SetQuality(engine().preferences().GetInt(kQualityKey, Screen::kDefaultQuality));
  quality = screen.quality();  // the default, when the stored level does not exist
}

void Options::ChangeQualitySettings() {
  // After the last level the remainder is 0, and the cycle starts over.
  quality = (quality + 1) % static_cast<int>(Screen::kQualityNames.size());
  engine().Service<Screen>().SetQuality(quality);
  engine().preferences().SetInt(kQualityKey, quality);
  engine().preferences().Save();
}

void Qualitytext::OnUpdate() {
  constexpr int kPinnedLevel = 3;
  auto& screen = engine().Service<Screen>();
  screen.SetQuality(kPinnedLevel);
  // Read back from the screen, so the text shows the level in force.
  quality->SetText(std::to_string(screen.quality()));
}

void UpdateGamePreferencesAcrossScenes::LoadPrefs() {
  const Preferences& preferences = engine().preferences();
  antiAliasingIndex = preferences.GetInt("antiAliasingIndex", 3);
  antiAliasingQualityIndex = preferences.GetInt("antiAliasingQualityIndex", 2);
  shadowQualityIndex = preferences.GetInt("shadowQualityIndex", 2);
  qualityIndex = preferences.GetInt("qualityIndex", 3);
}

}  // namespace quibbet
