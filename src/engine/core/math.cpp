/*
 * Converts between rotations and Euler angles by way of matrix elements, which glm indexes as
 * column, then row.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
         glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // This element is -sin(x). Rounding can carry it slightly past 1, where asin would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // At x = ±90° the other two axes coincide; y then takes the whole turn.
  const bool locked = std::abs(sinX) > 0.99999f;
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
  return glm::degrees(Vec3{std::asin(sinX), y, z});
}

// `direction` needs a length above zero, because normalize divides by it.
Quat LookAlong(Vec3 direction) {
  return glm::quatLookAt(glm::normalize(direction), Vec3{0, 1, 0});
}

}  // namespace engine
