#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is right-handed, Y is up and lengths are metres.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

/// A position with an orientation.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

/// The rotation that turns about z first, then x, then y. Angles are degrees.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, with x in -90..90 and the others in -180..180.
Vec3 ToEuler(Quat rotation);

/// The rotation that points a camera's -Z along `direction` and keeps it upright.
Quat LookAlong(Vec3 direction);

}  // namespace engine
