#pragma once

#include "scenes/table/seat.h"

namespace quibbet::scenes {

/// Lets a roulette player come apart: its wounds, its flying hand and head, and its ragdoll.
void AddBreakableBody(const Seat& seat);

}  // namespace quibbet::scenes
