/*
 * Polls one key at each update and answers its press with sound and animation, and its release too
 * when `hold` is set.
 */
#include "game/frontend/widgets/key_anim.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/table/manager.h"

namespace quibbet {

void KeyAnim::OnUpdate() {
  // With no Manager about, input counts as free and the hint still works.
  if (const Manager* manager = Manager::Instance(); manager != nullptr && manager->InputTaken()) {
    return;
  }
  const Input& input = engine().Service<Input>();
  if (input.KeyDown(Key)) {
    if (auto* sound = object().Get<AudioSource>()) {
      sound->Play();
    }
    Animate("keypresshold");
  } else if (hold && input.KeyUp(Key)) {
    Animate("keypressunhold");
  }
}

void KeyAnim::Animate(std::string_view holdClip) {
  if (auto* animation = object().Get<Animation>()) {
    // Without `hold` the name is ignored and the animation plays the clip it already has.
    if (hold) {
      animation->clip = animation->GetClip(holdClip);
    }
    animation->Play();
  }
}

}  // namespace quibbet
