/*
 * Finds the object under a pointer and turns pointer and wheel events into calls on its widgets.
 * HitTest searches the canvases from front to back. BeginPress records the object hit and the
 * nearest one up the tree that takes drags, ContinuePress turns movement into dragging, and
 * EndPress decides whether there was a click. Each pointer has its own entry in presses_, while
 * the mouse alone drives hovering and aims the wheel.
 */
#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/navigation.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// How far a press on a control may wander, in pixels, before the view around it takes over.
constexpr float kDragThreshold = 12;

using Ability = bool (Widget::*)() const;

bool Has(const Object& object, Ability ability) {
  bool found = false;
  ForEachWidget(object, [&](const Widget& widget) { found = found || (widget.*ability)(); });
  return found;
}

// The search starts with the object itself, and a null object gives null.
Object* NearestWith(Object* object, Ability ability) {
  while (object != nullptr && !Has(*object, ability)) {
    object = object->parent();
  }
  return object;
}

// Params and Args are deduced apart, since a handler may take a const reference where the argument
// deduces as a plain value.
template <class... Params, class... Args>
void Notify(const Handle<Object>& object, void (Widget::*handler)(Params...), const Args&... args) {
  if (object) {
    ForEachWidget(*object, [&](Widget& widget) { (widget.*handler)(args...); });
  }
}

// Also reaches widgets that were switched off during the press, so that none stays pressed.
void NotifyUp(const Handle<Object>& object) {
  // The handle and the count are read again in each round, because a handler may destroy the
  // object or change its components.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    if (auto* widget = dynamic_cast<Widget*>(object->components()[i].get())) {
      widget->OnPointerUp();
    }
  }
}

Object* HitInTree(const PlacedChild& placed, Vec2 position) {
  Object& object = *placed.object;
  if (const auto* group = object.Get<CanvasGroup>();
      (group != nullptr && !group->blocksPointer) || IsHidden(object)) {
    return nullptr;
  }
  const bool inside = placed.frame.Contains(position);
  // Without a Clip, children can stick out of their parent and still be hit there.
  if (inside || object.Get<Clip>() == nullptr) {
    const std::vector<PlacedChild> children = PlaceChildren(object, placed.frame);
    // Later siblings are drawn over earlier ones, so they are asked first.
    for (const PlacedChild& child : children | std::views::reverse) {
      if (Object* hit = HitInTree(child, position)) {
        return hit;
      }
    }
  }
  const auto* modal = object.Get<Modal>();
  // An open Modal catches the pointer even outside its rectangle, so nothing behind it is reached.
  // Its children have had their turn by now.
  const bool shields = modal != nullptr && modal->live() && GroupsAllowInteraction(object);
  return shields || (inside && Has(object, &Widget::CatchesPointer)) ? &object : nullptr;
}

}  // namespace

Object* EventSystem::HitTest(Vec2 position) const {
  const std::vector<PlacedChild> canvases = PlaceCanvases(engine_);
  for (const PlacedChild& canvas : canvases | std::views::reverse) {
    if (Object* hit = HitInTree(canvas, position)) {
      return hit;
    }
  }
  return nullptr;
}

bool EventSystem::On(const PointerEvent& event) {
  bool taken = false;
  if (const auto press = presses_.find(event.pointer); press != presses_.end()) {
    taken = true;
    ContinuePress(press->second, event.position);
    if (event.action != PointerEvent::Action::Move) {
      // The entry leaves the map before the handlers run. A second press of the same pointer also
      // ends the first one here, before BeginPress starts anew.
      EndPress(presses_.extract(press).mapped(), event.position);
    }
  }
  if (event.action == PointerEvent::Action::Press) {
    taken = BeginPress(event);
  }
  if (event.pointer == PointerEvent::kMouse) {
    mouse_ = event.position;
    // Tested after the press has been handled, so it sees what the handlers have switched on or
    // off.
    Hover(HitTest(mouse_));
  }
  return taken;
}

bool EventSystem::On(const WheelEvent& event) {
  Object* target = NearestWith(HitTest(mouse_), &Widget::TakesWheel);
  Notify(target, &Widget::OnScroll, event.notches);
  return target != nullptr;
}

void EventSystem::Hover(Object* object) {
  if (hovered_.Get() != object) {
    Notify(std::exchange(hovered_, object), &Widget::OnPointerExit);
    Notify(object, &Widget::OnPointerEnter);
  }
}

bool EventSystem::BeginPress(const PointerEvent& event) {
  usingKeys_ = false;
  Object* hit = HitTest(event.position);
  if (editing_ && &editing_->object() != hit) {
    editing_->EndEdit();
  }
  if (hit == nullptr) {
    Select(nullptr);
    return false;
  }
  // With start and last both at the press, the first delta counts from there.
  presses_[event.pointer] = {hit, NearestWith(hit, &Widget::TakesDrags), event.position, event.position};
  Notify(hit, &Widget::OnPointerDown, Pointer{event.position});
  return true;
}

void EventSystem::ContinuePress(Press& press, Vec2 position) {
  const Pointer pointer{position, position - std::exchange(press.last, position)};
  if (!press.draggable || pointer.delta == Vec2(0)) {
    return;
  }
  // An object that takes its own drags follows at once. A button inside a view waits: pressed at x
  // = 100, it is let go at x = 113, past the threshold of 12. Clearing `pressed` then also rules
  // out a click.
  const bool ownDrag = press.draggable == press.pressed;
  if (!press.dragging && (ownDrag || glm::distance(position, press.start) > kDragThreshold)) {
    press.dragging = true;
    if (!ownDrag) {
      NotifyUp(std::exchange(press.pressed, nullptr));
    }
    Notify(press.draggable, &Widget::OnBeginDrag, pointer);
  }
  if (press.dragging) {
    Notify(press.draggable, &Widget::OnDrag, pointer);
  }
}

void EventSystem::EndPress(const Press& press, Vec2 position) {
  NotifyUp(press.pressed);
  if (press.dragging) {
    Notify(press.draggable, &Widget::OnEndDrag);
  }
  // A drag that ends close to its start still counts as a click. If `pressed` is empty and nothing
  // is hit, the two compare equal, but Notify ignores an empty handle.
  if (press.pressed.Get() == HitTest(position) &&
      (!press.dragging || glm::distance(position, press.start) <= kDragThreshold)) {
    Notify(press.pressed, &Widget::OnClick);
  }
}

}  // namespace engine
