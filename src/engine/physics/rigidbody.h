#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Hands its object, which needs a Collider, to the simulation. That runs only while some body is not
/// kinematic. A body that hangs from another must be enabled after it.
class Rigidbody : public Registered<Rigidbody> {
 public:
  /// A kinematic body follows its object, like an obstacle. Any other moves it.
  bool isKinematic = false;
  bool useGravity = true;

  // Read when the body begins to move.
  float mass = 1;  // kilograms
  float bounciness = 0;
  float angularDamping = 0.1F;  // the share of its spin that it loses in a second
  float maxAngularSpeed = 7;    // radians a second
  /// The body that a ball joint at this object's origin ties it to; may be none.
  Handle<Rigidbody> hangsFrom;
  /// How far that joint gives, in degrees, from the pose in which the body began to move.
  float swingLimit = 45;

  // Both are in world axes, act in the next physics step, and are lost on a kinematic body.
  void AddImpulse(Vec3 impulse) { impulse_ += impulse; }
  void AddTorque(Vec3 torque) { torque_ += torque; }

 private:
  friend class Simulation3D;

  void OnEnable() override;

  Vec3 impulse_{0};
  Vec3 torque_{0};
};

}  // namespace engine
