#pragma once

#include "engine/net/network_manager.h"
#include "game/prelude.h"

namespace quibbet::scenes {

/// Creates the object that carries the NetworkManager and the CustomNetworkManager for the whole run, with
/// the in-process transport and the player object's template. More transports and templates go on the result.
NetworkManager& CreateSessionRoot(World& world);

}  // namespace quibbet::scenes
