#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// The scene's fonts by language. FontChanger looks for it on the object named "Fonts".
class Fonts : public Component {
 public:
  /// General, Russian, Chinese, and the stand-ins for "Oswald Bold SDF" and "UBUNTU-MEDIUM SDF".
  std::vector<Font> LocalizeFonts;

  /// `currentfont` itself when the list is too short.
  const Font& getCurrentFont(const Font& currentfont) const;
};

/// Keeps its text in the font for the selected language.
class FontChanger : public Component {
 public:
  Handle<Fonts> fonts;
  /// The font that the text had at waking.
  Font deffaultfont;

 private:
  void OnAwake() override;
  void OnUpdate() override;

  Handle<Text> text_;
};

}  // namespace quibbet
