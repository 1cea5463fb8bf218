#pragma once

#include "game/tables/card/dovav_game_play_manager.h"

namespace quibbet::scenes {

/// What lies and moves on the card table: the dealer's deck, the table card, the pile, the thrown cards with
/// their claim marker, the reveal and the turn pointer.
void BuildCardProps(Object& props, DovavGamePlayManager& referee);

}  // namespace quibbet::scenes
