#pragma once

#include "engine/net/network_manager.h"
#include "game/prelude.h"

namespace quibbet::scenes {

/// Registers the table players: one template for each table and skin.
void RegisterTablePlayers(NetworkManager& network);

/// The scene of a match, with all tables' props and displays; the match controller switches on those it
/// needs.
void BuildTableScene(World& world);

/// The template of a roulette player. No game mode seats these, so the Manager has no list of them.
std::string RoulettePlayerName(int skin);

}  // namespace quibbet::scenes
