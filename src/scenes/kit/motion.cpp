/*
 * Computes small drawing motions from the real-time clock. An entrance adds up time from the
 * moment its object is enabled, while the pulse and the spin read the clock directly and so keep
 * no progress of their own.
 */
#include "scenes/kit/motion.h"

#include <numbers>

#include "engine/scene/tween.h"

namespace quibbet::scenes {
namespace {

constexpr float kEntranceTime = 0.26f;
// The long frame in which a scene's pictures are decoded must not swallow the motion.
constexpr float kLongestStep = 0.06f;
constexpr double kSpinSpeed = 90;  // degrees a second

}  // namespace

const Entrance::From Entrance::kFade{};
const Entrance::From Entrance::kPop{.scale = 0.82f};

void Entrance::OnEnable() {
  elapsed_ = 0;
  countedTo_ = clock().frame();
}

void Entrance::Present(Presentation& presentation) {
  // Zero if drawn in the frame that enabled the object, so the motion begins at its first state.
  // If three frames passed since the last drawing, elapsed_ grows by three steps of at most 0.06
  // s.
  const auto frames = clock().frame() - std::exchange(countedTo_, clock().frame());  // some may be undrawn
  elapsed_ += static_cast<float>(frames) * std::min(clock().realDelta(), kLongestStep);
  const float progress = std::clamp((elapsed_ - delay_) / kEntranceTime, 0.0f, 1.0f);
  const float arrival = Eased(Ease::OutCubic, progress);
  presentation.alpha *= arrival;
  presentation.offset += from_.offset * (1 - arrival);
  // OutBack overshoots its end, so the scale briefly passes 1 before it settles, while alpha
  // follows OutCubic and does not.
  presentation.scale *= glm::mix(from_.scale, 1.0f, Eased(Ease::OutBack, progress));
}

void Pulse::Present(Presentation& presentation) {
  const auto wave = static_cast<float>(std::sin(clock().realNow() * 2 * std::numbers::pi / period_));
  presentation.scale *= 1 + swell_ * wave;
  presentation.offset.y += bob_ * wave;
}

void Spin::Present(Presentation&) {
  object().SetLocalEuler({0, 0, -std::fmod(clock().realNow() * kSpinSpeed, 360)});
}

}  // namespace quibbet::scenes
