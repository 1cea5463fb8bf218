#pragma once

#include "engine/render/picture.h"
#include "engine/scene/registry.h"

namespace engine {

/// An unlit, see-through picture in the world, centred on its object and facing +Z. Both sides show.
class SpriteRenderer : public Registered<SpriteRenderer> {
 public:
  PictureRef sprite;  // none: a soft round spot
  Color color;
  Vec2 size{1};  // metres, before the object's scale
  bool faceCamera = false;
  bool additive = false;
};

}  // namespace engine
