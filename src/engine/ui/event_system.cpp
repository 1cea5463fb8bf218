/*
 * Routes input events to the On overloads, whose result goes back to the input filter, lets the
 * selection follow panels at the end phase once keys are in use, and remembers the last object
 * selected in each Modal and outside them.
 */
#include "engine/ui/event_system.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine.Service<Input>().filter = [this](const InputEvent& event) {
    return std::visit([this](const auto& specific) { return On(specific); }, event);
  };
  engine.On(Phase::End, [this] {
    if (usingKeys_) {
      FollowKeys();
    }
  });
}

Object* EventSystem::selected() const {
  return selected_ && selected_->activeInHierarchy() ? selected_.Get() : nullptr;
}

void EventSystem::Select(Object* object) {
  // Stored before the handlers run, so OnDeselect already finds the new selection.
  const Handle<Object> previous = std::exchange(selected_, object);
  if (previous == selected_) {
    return;
  }
  if (auto* control = previous ? previous->Get<Selectable>() : nullptr) {
    control->OnDeselect();
  }
  if (object == nullptr) {
    return;
  }
  auto* modal = object->GetInParents<Modal>();
  (modal != nullptr ? modal->lastSelected_ : lastOutsideModals_) = object;
  if (auto* control = object->Get<Selectable>()) {
    control->OnSelect();
  }
}

}  // namespace engine
