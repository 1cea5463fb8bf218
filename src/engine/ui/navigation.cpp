/*
 * Finds the controls that keys can reach and picks the one an arrow leads to. A depth-first walk
 * from each canvas gathers controls into one shared KeyScope, and a live modal met on the way
 * discards what was gathered before it. Neighbour then compares screen bounds, so controls of
 * different canvases can be weighed against each other.
 */
#include "engine/ui/navigation.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Staying in the same row or column counts for more than being near.
constexpr float kSidestepCost = 4;
constexpr float kOffCenterCost = 0.05f;

bool ForbidsInteraction(const Object& object) {
  const auto* group = object.Get<CanvasGroup>();
  return group != nullptr && !group->interactable;
}

void Collect(const Object& object, bool reachable, KeyScope& scope) {
  // Cuts off the whole subtree, so a modal below such an object cannot take the scope either.
  if (ForbidsInteraction(object) || IsHidden(object)) {
    return;
  }
  auto* modal = object.Get<Modal>();
  if (modal != nullptr && modal->live()) {
    scope = {.modal = modal};
    reachable = true;
  }
  auto* control = reachable ? object.Get<Selectable>() : nullptr;
  if (control != nullptr && control->live() && control->navigable && control->interactable) {
    scope.controls.push_back(control);
  }
  // Taken before the children are walked. Once one child's subtree brings in a modal, scope.modal
  // differs from this and the later siblings count as unreachable, though a modal among them can
  // still take over.
  const Modal* own = scope.modal;
  for (const Object* child : object.children()) {
    if (child->active() && child->Get<Canvas>() == nullptr) {
      Collect(*child, reachable && scope.modal == own, scope);
    }
  }
}

Box BoundsOf(const Selectable& control) {
  return FrameOf(control.object()).value_or(Frame()).screenBounds();
}

}  // namespace

bool GroupsAllowInteraction(const Object& object) {
  return !ForbidsInteraction(object) &&
         (object.parent() == nullptr || GroupsAllowInteraction(*object.parent()));
}

KeyScope FindKeyScope(Engine& engine) {
  KeyScope scope;
  for (const PlacedChild& canvas : PlaceCanvases(engine)) {
    Collect(*canvas.object, scope.modal == nullptr && canvas.object->Get<Canvas>()->navigable, scope);
  }
  return scope;
}

Selectable* Neighbour(const Selectable& from, Vec2 direction, std::span<Selectable* const> controls) {
  const int along = direction.x != 0 ? 0 : 1;
  const int across = 1 - along;
  const float sign = along == 0 ? direction.x : -direction.y;  // window pixels run downwards
  const Box start = BoundsOf(from);

  Selectable* best = nullptr;
  float lowestCost = std::numeric_limits<float>::max();
  for (Selectable* control : controls) {
    const Box box = BoundsOf(*control);
    const Vec2 offset = box.center() - start.center();
    // Distance between facing edges, negative where the boxes overlap: two boxes 100 wide with
    // centres 120 apart have a gap of 20.
    const Vec2 gap = glm::abs(offset) - (box.size() + start.size()) / 2.0f;
    // The offset of `from` to itself is 0, so it is never its own neighbour even when it is in the
    // list. Boxes may overlap by less than half of the smaller one.
    const bool ahead =
        offset[along] * sign > 0 && gap[along] > -std::min(box.size()[along], start.size()[along]) / 2;
    // With boxes 30 high, one 20 ahead in the same row costs 20, while one 10 ahead but 15 clear
    // to the side costs 10 + 60 + 2.25.
    const float cost =
        gap[along] + kSidestepCost * std::max(gap[across], 0.0f) + kOffCenterCost * std::abs(offset[across]);
    if (ahead && cost < lowestCost) {
      best = control;
      lowestCost = cost;
    }
  }
  return best;
}

}  // namespace engine
