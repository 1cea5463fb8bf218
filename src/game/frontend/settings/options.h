#pragma once

#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// The quality button: shows the level's name, and cycles through the levels.
class Options : public Component {
 public:
  Handle<Text> QualityText;
  int quality = 0;
  /// One for each level. A scene may give them in the player's language; otherwise they are the screen's own.
  std::vector<std::string> names;

  void ChangeQualitySettings();

 private:
  void OnStart() override;
  void OnUpdate() override { QualityText->SetText(names[quality]); }
};

/// Pins the quality to the top level, whatever the player has chosen, and shows the level's number.
class Qualitytext : public Component {
 public:
  Handle<Text> quality;

 private:
  void OnUpdate() override;
};

/// Reads four stored graphics indices. Nothing writes or applies them.
class UpdateGamePreferencesAcrossScenes : public Component {
 public:
  int antiAliasingIndex = 0;
  int antiAliasingQualityIndex = 0;
  int shadowQualityIndex = 0;
  int qualityIndex = 0;

  void LoadPrefs();

  // Where the indices would be applied. The quality level alone decides the picture.
  void UpdateQuality() {}
  void LightSettings() {}
  void SetAntiAliasing(int /*antiAliasingIndex*/) {}
  void SetAntiAliasingQuality(int /*antiAliasingQualityIndex*/, int /*antiAliasingIndex*/) {}

 private:
  void OnStart() override { LoadPrefs(); }
};

}  // namespace quibbet
