#pragma once

#include "engine/render/camera.h"
#include "match.h"

namespace quibbet {

/// Expects of the picture that the camera shows now: each name plate that is drawn stands over its own head,
/// and covers no seat's face, hand or revolver.
void ExpectEachPlateOverItsHeadAndClearOfTheSeats(Manager& manager, const Camera& camera,
                                                  const std::string& where);

/// Steps a match in which every seat is a human's through a few moments at three shapes of window, and
/// expects the same of each player's own view.
void ExpectEverySeatViewLabelsTheOthersClearly(Match& m);
/// Steps through the winner's view on the player's screen, from its start, at three shapes of window, and
/// expects that once it has risen to the winner none of the screen's boxes comes up to the winner's head, hat
/// or raised hands.
void ExpectTheWinnerClearOfTheScreensBoxes(Match& m, int player);

/// Once the view's opening is over, steps the player, who watches the match, through every spectator camera
/// at three shapes of window, a few moments each, and expects of every picture: no puppet reaches into a
/// corner; the table and every live seat's head are in view; and each name plate is nearer its own head than
/// any other, and clear of the screen's boxes, its own head and every seat's face, hands and revolver.
void ExpectEverySpectatorViewFramesTheSeats(Match& m, int player);

}  // namespace quibbet
