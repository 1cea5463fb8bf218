#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/registry.h"

namespace engine {

/// A part of the window in fractions of its size, from the bottom left corner.
struct Viewport {
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;

  bool operator==(const Viewport&) const = default;
};

/// A viewpoint that looks along its object's -Z. Of the live cameras, the one with the highest priority
/// shows; among equals, the one enabled last.
class Camera : public Registered<Camera> {
 public:
  /// The camera that shows, or none.
  static Camera* Main(Engine& engine);

  int priority = 0;
  /// Vertical, in degrees, at 16:9 and wider. A narrower screen keeps the horizontal angle of 16:9.
  float fieldOfView = 50;
  float nearPlane = 0.05F;
  float farPlane = 40;
  Viewport viewport;
  std::uint32_t layerMask = ~0U;  // bit n shows the objects on layer n
  Color background{0, 0, 0};
  /// A hand-held sway. At gain 1 it is about half a degree, and takes a few seconds.
  float noiseAmplitudeGain = 0;
  float noiseFrequencyGain = 1;
  /// Whether the screen's buffer scale applies to this camera.
  bool allowDynamicResolution = true;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  /// Window pixels from the top left corner; none for a point behind the camera.
  std::optional<Vec2> WorldToScreen(Vec3 point) const;

 private:
  Quat Sway() const;

  // Carried along, so that a change of frequency alters the sway's pace without making it jump.
  mutable double swayPhase_ = 0;
  mutable double swayTime_ = 0;
};

}  // namespace engine
