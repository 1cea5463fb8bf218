#pragma once

#include "engine/core/event.h"
#include "engine/scene/registry.h"

class b2Body;

namespace engine {

/// An upright box that falls and bounces on a canvas, by its object's local position. All such bodies share
/// one plane, so their parents should coincide. Forces and speeds are in newtons and metres a second.
class Rigidbody2D : public Registered<Rigidbody2D> {
 public:
  static constexpr float kUnitsPerMetre = 100;

  /// `size` is in canvas units. The box weighs a kilogram.
  explicit Rigidbody2D(Vec2 size, float bounciness = 0) : size_(size), bounciness_(bounciness) {}

  /// Raised after the physics step in which it began to touch another body.
  Event<> contact;

  /// Neither gravity, forces nor contacts move a kinematic body, which makes it a floor or a wall.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  // A body that is not live has no velocity, and takes neither of these.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Acts for the next physics step.
  void AddForce(Vec2 force);

 private:
  friend class Simulation2D;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 size_;
  float bounciness_;
  bool kinematic_ = false;
  b2Body* body_ = nullptr;  // the simulation's, while this is live
  Vec2 before_{0};          // where it was before the last step, in metres
};

}  // namespace engine
