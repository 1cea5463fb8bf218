/*
 * Checks the source each frame and, once it is silent, starts one routine that pauses and then
 * plays a random clip.
 */
#include "game/table/effects/random_sfx.h"

namespace quibbet {

void RandomSfx::OnUpdate() {
  if (!waiting && !source->isPlaying()) {
    Start(PlayAfterPause());
  }
}

Routine RandomSfx::PlayAfterPause() {
  constexpr int kShortestPause = 7;
  constexpr int kLongestPause = 14;
  // Set before the wait, or each silent frame would start another routine.
  waiting = true;
  co_await Seconds{static_cast<double>(random().Range(kShortestPause, kLongestPause + 1))};
  if (!Clips.empty()) {
    source->Play(random().Pick(Clips));
  }
  waiting = false;
}

}  // namespace quibbet
