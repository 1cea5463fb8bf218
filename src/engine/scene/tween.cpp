/*
 * Supplies easing curves and coroutines that call back over scaled time. A coroutine's body does
 * not run until it is started, and its parameters live in its frame, so the callbacks last across
 * the waits.
 */
#include "engine/scene/tween.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace engine {

float Eased(Ease ease, float progress) {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - progress;
  switch (ease) {
    case Ease::InSine:
      return 1 - std::cos(progress * kPi / 2);
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(progress * kPi)) / 2;
    case Ease::OutBack:
      // At progress 0.5 this gives about 1.088, beyond the target, before it settles at 1.
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Linear:
      break;
  }
  return progress;
}

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply) {
  const Clock& clock = Engine::Current().clock();
  // With 0 seconds the loop is skipped, so nothing is divided by zero.
  for (const double begin = clock.now(); clock.now() - begin < seconds;) {
    apply(Eased(ease, static_cast<float>(clock.now() - begin) / seconds));
    co_await NextFrame{};
  }
  apply(1);
}

Routine After(float seconds, std::function<void()> call) {
  co_await Seconds{seconds};
  call();
}

Routine Repeat(float delay, float interval, std::function<void()> call) {
  co_await Seconds{delay};
  for (;;) {
    call();
    // Counted from the frame of the call, so lateness adds up and missed intervals are not made
    // up.
    co_await Seconds{interval};
  }
}

Routine TweenSequence::Play(TweenSequence sequence) {
  for (const Step& step : sequence.steps_) {
    // A step without a callback is a pause; callbacks in a row run within one frame.
    if (step.call) {
      step.call();
    } else {
      co_await Seconds{step.pause};
    }
  }
}

}  // namespace engine
