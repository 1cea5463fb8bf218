#pragma once

#include "engine/anim/animator.h"
#include "game/prelude.h"

namespace quibbet {

/// A panel that its animator slides in and out.
class UISlide : public Component {
 public:
  Handle<Animator> animator;

  void PlayAnim(bool state) { animator->SetBool("On", state); }
};

}  // namespace quibbet
