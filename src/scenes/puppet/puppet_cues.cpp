/*
 * Times how long the body animator has been in its current state and raises a cue when that time
 * passes a mark in the table.
 */
#include "scenes/puppet/puppet_cues.h"

#include <utility>

namespace quibbet::scenes {
namespace {

struct Mark {
  std::string_view state;
  float seconds;
  PuppetCue cue;
};

// The times are those of art/models/clips/cards.py.
constexpr Mark kMarks[] = {
    {"Reload", 1.9F, PuppetCue::Load},    {"Reload", 4.15F, PuppetCue::PutDown},
    {"Roulet", 2.25F, PuppetCue::Cock},   {"Relief", 0, PuppetCue::EmptyClick},
    {"Relief", 1.7F, PuppetCue::PutDown}, {"Dead", 0, PuppetCue::Shot},
};

}  // namespace

void PuppetCues::OnLateUpdate() {
  if (const std::string_view state = body_->CurrentState(); state.data() != state_.data()) {
    state_ = state;
    secondsInState_ = 0;
  }
  const float before = std::exchange(secondsInState_, secondsInState_ + clock().delta());
  for (const Mark& mark : kMarks) {
    // The span includes its start but not its end, so successive frames cannot fire one mark
    // twice. A mark at 0 fires on the state's first frame with a nonzero delta, and a frame from
    // 1.89 to 1.91 fires the one at 1.9.
    if (before <= mark.seconds && mark.seconds < secondsInState_ && mark.state == state_) {
      reached(mark.cue);
    }
  }
}

}  // namespace quibbet::scenes
