#pragma once

#include "engine/render/screen.h"
#include "game/prelude.h"

namespace quibbet {

/// Gives the mouse cursor a picture, which points with its top left corner.
class cursor : public Component {
 public:
  PictureRef cursorrr;

 private:
  void OnStart() override {
    Screen& screen = engine().Service<Screen>();
    screen.cursor = cursorrr;
    screen.cursorHotspot = Vec2(0);
  }
};

}  // namespace quibbet
