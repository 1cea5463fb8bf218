#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace quibbet {

/// Shows a list of sprites in an image one after the other, round and round or once.
class UISpriteAnimation : public Component {
 public:
  Handle<Image> m_Image;
  std::vector<Sprite> m_SpriteArray;
  /// Plays once and then hides the image, unless `Oncelast` keeps the last sprite on show.
  bool Once = false;
  bool Oncelast = false;
  float FrameSecond = 0.03f;
  int lastimage = 0;  // the next sprite to show
  bool fnished = false;

 private:
  void OnEnable() override;
  void OnUpdate() override { HideWhenOver(); }
  void HideWhenOver();
  Routine Play();

  RoutineId playing_{};
};

}  // namespace quibbet
