/*
 * Turns pointer presses into held virtual buttons and drags into axis movement, both through the
 * Input service.
 */
#include "engine/ui/touch_controls.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine {

void TouchButton::Present(Presentation& presentation) {
  Selectable::Present(presentation);
  if (!visible) {
    presentation.alpha = 0;
  }
}

void TouchButton::OnPointerDown(const Pointer&) {
  // The exchange comes last, so a press that `active` or `usable()` refuses leaves nothing to
  // release.
  if (active && usable() && !std::exchange(holding_, true)) {
    for (const std::string& button : buttons) {
      engine().Service<Input>().PressButton(button);
    }
  }
}

// OnDisable calls this too; the exchange lets only the first call after a press release the
// buttons.
void TouchButton::OnPointerUp() {
  if (std::exchange(holding_, false)) {
    for (const std::string& button : buttons) {
      engine().Service<Input>().ReleaseButton(button);
    }
  }
}

bool TouchButton::IsPressed() const {
  return active && !buttons.empty() && engine().Service<Input>().ButtonHeld(buttons.front());
}

void DragArea::OnDrag(const Pointer& pointer) {
  Input& input = engine().Service<Input>();
  input.MoveAxis(axis, input.DragSpeed(pointer.delta).x * gain);
}

}  // namespace engine
