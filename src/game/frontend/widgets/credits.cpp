/*
 * Moves the object along its own up direction frame by frame, in a routine that enabling starts
 * and disabling stops, with the height put back for the next run.
 */
#include "game/frontend/widgets/credits.h"

namespace quibbet {

void Credits::OnDisable() {
  Stop(rolling_);
  const Vec3 position = object().localPosition();
  object().SetLocalPosition({position.x, creditsPosBegin, position.z});
}

Routine Credits::Roll() {
  while (object().localPosition().y < boundaryTextEnd) {
    const Vec3 up = object().localRotation() * Vec3(0, 1, 0);
    const Vec3 next = object().localPosition() + up * speed * clock().delta();
    // A looping roll jumps back before it reaches the end, so the loop condition stays true.
    object().SetLocalPosition(isLooping && next.y >= boundaryTextEnd ? Vec3(0, creditsPosBegin, 0) : next);
    co_await NextFrame{};
  }
}

}  // namespace quibbet
