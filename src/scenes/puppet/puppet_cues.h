#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "game/prelude.h"

namespace quibbet::scenes {

/// A moment in the card table's revolver clips that calls for a sound or an effect.
enum class PuppetCue { Load, Cock, EmptyClick, Shot, PutDown };

/// Announces the cues as the body animator reaches them, on every peer alike.
class PuppetCues : public Component {
 public:
  explicit PuppetCues(Animator& body) : body_(body) {}

  Event<PuppetCue> reached;

 private:
  void OnLateUpdate() override;

  Handle<Animator> body_;
  std::string_view state_;
  float secondsInState_ = 0;
};

}  // namespace quibbet::scenes
