/*
 * Tells the player which inputs work the revolver at the roulette table.
 */
#pragma once

#include "scenes/strings/common.h"

// The roulette table's key hints.
namespace quibbet::scenes::strings {

// The shot comes on release, not on the press, so all four texts name both halves of the gesture.
inline constexpr Translated kHoldToPull{
    "Hold the mouse button, then let go to pull", "按住鼠标键，松开即扣动扳机",
    "Зажмите кнопку мыши и отпустите для выстрела", "Fare düğmesini basılı tut, tetik için bırak"};
inline constexpr Translated kAim{"Aim", "瞄准", "Прицел", "Nişan al"};
inline constexpr Translated kCover{"Hold to cover", "按住以遮挡", "Удерживайте для защиты",
                                   "Korunmak için basılı tut"};

}  // namespace quibbet::scenes::strings
