/*
 * Turns key, text and composition events into edits, moves of the selection, submits and cancels.
 * A text input being edited gets the keys first; otherwise Navigate and Cancel ask FindKeyScope
 * which controls and Modal are in force. The result of On says whether the interface took the
 * event, and taken_ keeps that answer for the repeats of a held key. Selections made here go
 * through SelectByKey, which also scrolls the control into view.
 */
#include <algorithm>

#include "engine/ui/event_system.h"
#include "engine/ui/navigation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// Left gives (-1, 0) and Up gives (0, 1). Keys other than arrows give zero, by which Navigate
// tells them apart.
Vec2 DirectionOf(Key key) {
  return {(key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down)};
}

bool Submits(Key key) {
  return key == Key::Enter || key == Key::Space;
}

Selectable* ControlOn(const Object* object, const KeyScope& scope) {
  const auto found = std::ranges::find_if(
      scope.controls, [&](const Selectable* control) { return &control->object() == object; });
  return found != scope.controls.end() ? *found : nullptr;
}

// Wraps at both ends: of 4 controls, a step of -1 from index 0 gives (0 - 1 + 4) % 4 = 3. `from`
// must be in the list.
Selectable& NextInOrder(const Selectable& from, int step, const std::vector<Selectable*>& controls) {
  const auto count = std::ssize(controls);
  return *controls[(std::ranges::find(controls, &from) - controls.begin() + step + count) % count];
}

}  // namespace

bool EventSystem::On(const KeyEvent& event) {
  const int index = static_cast<int>(event.key);
  // A press of a key that is already held is a repeat.
  const bool repeat = std::exchange(held_[index], event.pressed);
  if (!event.pressed) {
    return false;
  }
  bool taken = true;
  if (editing_) {
    // Holding the Enter that began the editing must not end it.
    if (!repeat || event.key != Key::Enter) {
      editing_->Edit(event.key, Held(Key::Control));
    }
    // A Tab that ended the editing also moves the selection on, in the same press.
    if (!editing_ && event.key == Key::Tab) {
      Navigate(event.key, repeat);
    }
  } else {
    taken = event.key == Key::Escape ? !repeat && Cancel() : Navigate(event.key, repeat);
  }
  // The repeats of a key that closed a panel must not reach the game as a fresh press.
  taken_[index] = taken || (repeat && taken_[index]);
  return taken_[index];
}

bool EventSystem::On(const TextEvent& event) {
  if (editing_) {
    editing_->Type(event.text);
  }
  return true;
}

bool EventSystem::On(const CompositionEvent& event) {
  if (editing_) {
    editing_->Compose(event.text);
  }
  return true;
}

bool EventSystem::Navigate(Key key, bool repeat) {
  const Vec2 direction = DirectionOf(key);
  if (direction == Vec2(0) && key != Key::Tab && !Submits(key)) {
    return false;
  }
  const KeyScope scope = FindKeyScope(engine_);
  if (scope.controls.empty()) {
    // An open Modal without usable controls still keeps the key from the game.
    return scope.modal != nullptr;
  }
  usingKeys_ = true;
  Selectable* current = ControlOn(selected(), scope);
  if (current == nullptr) {
    // The first key only shows where the keys are, except that Enter presses a panel's default control.
    SettleSelection(scope);
    current = ControlOn(selected(), scope);
    if (key != Key::Enter || scope.modal == nullptr || current == nullptr ||
        current != scope.modal->firstSelected.Get()) {
      return true;
    }
  }
  if (key == Key::Tab) {
    SelectByKey(NextInOrder(*current, Held(Key::Shift) ? -1 : 1, scope.controls));
  } else if (!Submits(key)) {
    Move(*current, direction, scope);
  } else if (!repeat) {
    // A held key submits once, though its repeats are still taken.
    onSubmit();
    current->OnSubmit();
  }
  return true;
}

// Climbs from the object towards the root, looking for the open Modal's own object. With no Modal
// the loop does not run and the answer is true.
bool EventSystem::KeysReach(const Object& object) const {
  const Modal* modal = FindKeyScope(engine_).modal;
  for (const Object* at = &object; modal != nullptr && at != nullptr; at = at->parent()) {
    if (at == &modal->object()) {
      return true;
    }
  }
  return modal == nullptr;
}

bool EventSystem::Cancel() {
  const Modal* modal = FindKeyScope(engine_).modal;
  if (modal != nullptr && modal->onCancel) {
    const std::function<void()> cancel = modal->onCancel;  // it may replace itself
    cancel();
    return true;
  }
  // Listeners hear of Esc, yet false lets the game have the key as well.
  onCancel();
  return false;
}

// Tries the last selected object, then the configured first one, then the first control in the
// scope. A candidate that is gone or not usable in this scope is passed over. The scope must have
// at least one control, which both callers check.
void EventSystem::SettleSelection(const KeyScope& scope) {
  const Modal* modal = scope.modal;
  const Object* last = (modal != nullptr ? modal->lastSelected_ : lastOutsideModals_).Get();
  const Object* first =
      modal != nullptr && modal->firstSelected ? &modal->firstSelected->object() : firstSelected.Get();
  for (const Object* candidate : {last, first}) {
    if (Selectable* control = ControlOn(candidate, scope)) {
      return SelectByKey(*control);
    }
  }
  SelectByKey(*scope.controls.front());
}

// Carries the focus into a panel that has opened, and back when it closes.
void EventSystem::FollowKeys() {
  const KeyScope scope = FindKeyScope(engine_);
  // A selection that is still within the scope is left alone, so this changes something only when
  // the scope no longer holds it.
  if (!editing_ && !scope.controls.empty() && ControlOn(selected(), scope) == nullptr) {
    SettleSelection(scope);
  }
}

void EventSystem::Move(Selectable& from, Vec2 direction, const KeyScope& scope) {
  onMove(direction);
  if (from.OnMove(direction)) {
    return;
  }
  if (Selectable* next = Neighbour(from, direction, scope.controls)) {
    SelectByKey(*next);
  } else if (scope.modal != nullptr) {
    // With nowhere to go, up and down page through the panel's text.
    for (ScrollView* view : scope.modal->object().GetInTree<ScrollView>()) {
      view->OnScroll(direction.y);
    }
  }
}

void EventSystem::SelectByKey(Selectable& control) {
  control.Select();
  if (auto* view = control.object().GetInParents<ScrollView>(); view != nullptr && view->followsKeys) {
    view->Reveal(control.object());
  }
}

}  // namespace engine
