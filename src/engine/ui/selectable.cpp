/*
 * Turns the state of a control into its look, and pointer or key input into events. On each
 * Present one Look is chosen, in the order disabled, pressed, focused, hover, normal, then blended
 * into the presentation and handed to the target image. Button and Toggle send both clicks and
 * submits through one usable() check, while Slider funnels drags and arrows into SetValue.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/navigation.h"

namespace engine {
namespace {

constexpr float kLookEasingRate = 25;  // per second
constexpr float kSliderKeySteps = 20;

}  // namespace

bool Selectable::usable() const {
  return live() && interactable && GroupsAllowInteraction(object());
}

void Selectable::Select() {
  engine().Service<EventSystem>().Select(&object());
}

void Selectable::Present(Presentation& presentation) {
  const Look& look = CurrentLook();
  // A frame of 0.016 s covers 40% of the remaining way. The cap at 1 keeps a frame longer than
  // 0.04 s from overshooting.
  shownScale_ = glm::mix(shownScale_, look.scale, std::min(kLookEasingRate * clock().realDelta(), 1.0f));
  presentation.alpha *= look.alpha;
  presentation.scale *= shownScale_;
  presentation.offset += look.offset;
  if (target) {
    target->lookSprite_ = look.sprite;
    target->lookTint_ = look.tint;
  }
  if (focusMark) {
    focusMark->SetEnabled(HasKeyFocus());
  }
}

void Selectable::OnPointerDown(const Pointer&) {
  pressed_ = usable();
  if (pressed_ && navigable) {
    Select();
  }
}

const Look& Selectable::CurrentLook() const {
  // A panel that is merely closing or covered should not flash its disabled look.
  if (!interactable) {
    return looks.disabled;
  }
  if (IsPressed()) {
    return looks.pressed;
  }
  if (HasKeyFocus()) {
    return looks.focused;
  }
  return engine().Service<EventSystem>().hovered() == &object() ? looks.hover : looks.normal;
}

bool Selectable::HasKeyFocus() const {
  const auto& events = engine().Service<EventSystem>();
  return events.usingKeys() && events.selected() == &object();
}

void Button::OnClick() {
  if (usable()) {
    onClick();
  }
}

void Toggle::SetOn(bool on) {
  if (checkmark) {
    checkmark->SetActive(on);
  }
  // on_ already has its new value when the event is raised, so a listener that sets the same state
  // again does not start a loop.
  if (std::exchange(on_, on) != on) {
    onValueChanged(on);
  }
}

void Toggle::OnAwake() {
  // Brings the checkmark in line with the stored state; as the state does not change, no event is
  // raised.
  SetOn(on_);
}

void Toggle::OnClick() {
  if (usable()) {
    SetOn(!on_);
  }
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  // Compared after rounding and limiting, so moving a whole-number slider from 2 to 2.3 raises
  // nothing.
  if (value_ != before) {
    onValueChanged(value_);
  }
}

void Slider::SetValueQuietly(float value) {
  // The limits come after the rounding, so they hold even when they are not whole. A NaN ends up
  // as minValue, because fmax returns its other operand.
  value_ = std::fmin(std::fmax(wholeNumbers ? std::round(value) : value, minValue), maxValue);
}

void Slider::Present(Presentation& presentation) {
  Selectable::Present(presentation);
  presentation.scale = 1;  // or the handle would slip from under the pointer
  const float share =
      maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
  if (fill) {
    fill->anchorMax.x = share;
  }
  if (handle) {
    handle->anchorMin.x = handle->anchorMax.x = share;
  }
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Selectable::OnPointerDown(pointer);
  // A press counts as a drag of no length, so the value jumps to the pointer at once.
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  const std::optional<Frame> track = FrameOf(handle ? *handle->object().parent() : object());
  if (usable() && track && track->size.x > 0) {
    SetValue(glm::mix(minValue, maxValue, track->FromScreen(pointer.position).x / track->size.x));
  }
}

bool Slider::OnMove(Vec2 direction) {
  if (direction.x == 0) {
    return false;
  }
  const float step = (maxValue - minValue) / kSliderKeySteps;
  // A range of 0 to 1 moves by 0.05. With whole numbers from 0 to 5 the step of 0.25 rounds to 0,
  // and without the minimum of 1 the arrows would do nothing.
  SetValue(value_ + direction.x * (wholeNumbers ? std::max(std::round(step), 1.0f) : step));
  return true;
}

}  // namespace engine
