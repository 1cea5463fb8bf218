/*
 * Chooses the camera that shows and turns its pose and lens into matrices. WorldToScreen runs a
 * point through both matrices, then through the viewport and the window size. ViewMatrix also
 * moves the sway on, so even this const call changes state.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 16.0F / 9;

Vec2 WindowSize(Engine& engine) {
  const Resolution window = engine.Service<Screen>().window;
  // A side of zero would make the aspect in ProjectionMatrix infinite or undefined.
  return {std::max(window.width, 1), std::max(window.height, 1)};
}

// Two waves that never fall into step, between -1 and 1.
float Wander(double phase, double offset) {
  return static_cast<float>(0.7 * std::sin(1.3 * phase + offset) + 0.3 * std::sin(3.1 * phase + 2 * offset));
}

}  // namespace

Camera* Camera::Main(Engine& engine) {
  Camera* main = nullptr;
  for (Camera* camera : Registry<Camera>::Of(engine).all()) {
    if (main == nullptr || camera->priority >= main->priority) {
      main = camera;
    }
  }
  return main;
}

Mat4 Camera::ViewMatrix() const {
  const Pose pose = object().worldPose();
  // The inverse of the pose: the point is moved by -position first, then turned by the conjugate,
  // which undoes a unit rotation.
  return glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation * Sway())), -pose.position);
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 size = WindowSize(engine()) * Vec2(viewport.width, viewport.height);
  const float aspect = size.x / size.y;
  // At 4:3 and 50 degrees the half height is 0.466 * 1.333 = 0.622, about 64 degrees in all, and
  // the half width stays 0.829 as at 16:9.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0F, kDesignAspect / aspect);
  return glm::perspective(2 * std::atan(halfHeight), aspect, nearPlane, farPlane);
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(point, 1);
  // From here on the division by w would fail or mirror the point into view.
  if (clip.w <= 0) {
    return std::nullopt;
  }
  const Vec2 inView = (Vec2(clip) / clip.w + 1.0F) / 2.0F;
  // Clip space has y upwards, window pixels downwards. A point beside the view still gets a
  // position, outside the viewport.
  return Vec2(viewport.x + inView.x * viewport.width, 1 - viewport.y - inView.y * viewport.height) *
         WindowSize(engine());
}

Quat Camera::Sway() const {
  constexpr float kDegrees = 0.5F;
  // Only the time since the last call counts, so a second call at the same clock time adds
  // nothing.
  swayPhase_ += (clock().now() - std::exchange(swayTime_, clock().now())) * noiseFrequencyGain;
  const Vec3 wander(Wander(swayPhase_, 0), Wander(0.83 * swayPhase_, 1.7),
                    Wander(0.61 * swayPhase_, 4.1) / 2);
  return FromEuler(wander * kDegrees * noiseAmplitudeGain);
}

}  // namespace engine
