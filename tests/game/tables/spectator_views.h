#pragma once

#include "match.h"

namespace quibbet {

/// Once the view's opening is over, steps the player, who watches the match, through every spectator camera
/// at three shapes of window, a few moments each, and expects of every picture: no puppet reaches into a
/// corner; the table and every live seat's head are in view; and each name plate is nearer its own head than
/// any other, and clear of the screen's boxes.
void ExpectEverySpectatorViewFramesTheSeats(Match& m, int player);

}  // namespace quibbet
