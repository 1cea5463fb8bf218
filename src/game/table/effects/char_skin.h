#pragma once

#include "engine/anim/animator.h"
#include "game/prelude.h"

namespace quibbet {

/// Names the parts of a character's skin. It has no behaviour.
class CharSkin : public Component {
 public:
  Handle<Object> Camera;
  Handle<Object> HeadPivot;
  Handle<Object> HeadMesh;
  Handle<Object> HeadMesh2;
  Handle<Object> Mouth;
  Handle<Animator> gunanimator;
  Handle<Object> GunText;
};

}  // namespace quibbet
