#pragma once

#include <optional>
#include <vector>

#include "engine/net/wire.h"
#include "game/prelude.h"

// The game's own types that travel in calls and variables, and their encodings.
namespace quibbet {

class PlayerStats;

/// The table that a match is played at.
enum class GameMode { QuibbetsDeck, QuibbetsDice };

/// Whom a seat of the roulette table aims at.
enum class Targets { myself, forward, left, right };

/// A list that can be missing.
using IntList = std::optional<std::vector<int>>;

void WriteGameMode(Writer& out, GameMode mode);
GameMode ReadGameMode(Reader& in);

void WriteTargets(Writer& out, Targets target);
Targets ReadTargets(Reader& in);

void WriteIntList(Writer& out, const IntList& list);
IntList ReadIntList(Reader& in);

void WritePlayerStats(Writer& out, const PlayerStats* stats);
PlayerStats* ReadPlayerStats(Reader& in);

}  // namespace quibbet
