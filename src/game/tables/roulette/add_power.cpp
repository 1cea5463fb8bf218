/*
 * Does all its work in OnStart: one impulse, one torque, and a timer that destroys the object
 * after five seconds.
 */
#include "game/tables/roulette/add_power.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/tween.h"

namespace quibbet {

void AddPower::OnStart() {
  constexpr float kMaxTorque = 50;
  constexpr float kLifetime = 5;
  Rigidbody& body = *object().Get<Rigidbody>();
  body.AddImpulse({random().Range(-0.5f, 0.5f), random().Range(8.0f, 10.0f), random().Range(-1.0f, 1.0f)});
  // Turned into world space, so the spin is about the object's own y axis.
  body.AddTorque(object().worldRotation() * Vec3(0, random().Range(-kMaxTorque, kMaxTorque), 0));
  Start(After(kLifetime, [this] { object().Destroy(); }));
}

}  // namespace quibbet
