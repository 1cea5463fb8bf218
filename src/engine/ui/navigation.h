#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

// Which controls the keys can reach, and how they lie to each other.
namespace engine {

class Modal;
class Selectable;

/// False when the object or one above it has a canvas group that is not interactable.
bool GroupsAllowInteraction(const Object& object);

struct KeyScope {
  Modal* modal = nullptr;             // the top-most open one
  std::vector<Selectable*> controls;  // in drawing order
};

KeyScope FindKeyScope(Engine& engine);

/// The control that an arrow (y up) leads to, or none.
Selectable* Neighbour(const Selectable& from, Vec2 direction, std::span<Selectable* const> controls);

}  // namespace engine
