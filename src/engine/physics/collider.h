#pragma once

#include <variant>

#include "engine/scene/registry.h"

namespace engine {

/// The solid shape of its object, which has one at most. Without a Rigidbody it is an obstacle that goes
/// wherever its object does. The object's scale is not used.
class Collider : public Registered<Collider> {
 public:
  struct Box {
    Vec3 size;
  };
  /// Along y. `length` lies between the centres of the two caps, so 0 gives a ball.
  struct Capsule {
    float radius;
    float length;
  };
  /// Along y.
  struct Cylinder {
    float radius;
    float height;
  };
  using Shape = std::variant<Box, Capsule, Cylinder>;

  explicit Collider(Shape shape, Pose centre = {}) : shape(shape), centre(centre) {}

  const Shape shape;
  /// Where the shape lies in its object's space. It is also the centre of mass.
  const Pose centre;
  /// A trigger stops nothing, and is stopped by nothing.
  bool isTrigger = false;
};

}  // namespace engine
