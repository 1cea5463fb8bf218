#pragma once

#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"

namespace quibbet::scenes {

/// Four stools at the bar, the choice of table, and the start.
void BuildLobbyScene(World& world);

/// Gives a player object's template its first child: the six skins and the character design panel.
void AddLobbyLook(PlayerObjectController& player);

/// The panel in which the host chooses the table and its rule set.
void AddTableChoice(Object& parent, LobbyController& lobby);

}  // namespace quibbet::scenes
