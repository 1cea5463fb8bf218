#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/net/transport.h"
#include "game/session/records.h"

// Brings engines that hold the whole game together at one table, which the menus have no way to do.
namespace support {

/// Opens a lobby that others can join through the transport.
void HostOver(engine::Engine& engine, std::unique_ptr<engine::Transport> transport);
void JoinOver(engine::Engine& engine, std::unique_ptr<engine::Transport> transport);

/// For every frame in the lobby. A guest gets ready; the host chooses the table, and starts once that many
/// players are ready. True when the host has started.
bool HeadForTable(engine::Engine& engine, quibbet::GameMode table, int players);

}  // namespace support
