#pragma once

#include "game/prelude.h"

namespace quibbet::scenes {

/// The main menu and its panels, in front of three puppets at their cards.
void BuildMenuScene(World& world);

/// Creates the nickname pools and the name filter, for the whole run: the lobby's bots draw names too.
void CreateNameServices(World& world);

}  // namespace quibbet::scenes
