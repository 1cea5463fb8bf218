/*
 * Forwards the game's own types to the wire's generic writer and reader, one Write and Read pair
 * for each type.
 */
#include "game/session/records.h"

#include "game/table/player_stats.h"

namespace quibbet {

void WriteGameMode(Writer& out, GameMode mode) {
  out.Write(mode);
}

GameMode ReadGameMode(Reader& in) {
  return in.Read<GameMode>();
}

void WriteTargets(Writer& out, Targets target) {
  out.Write(target);
}

Targets ReadTargets(Reader& in) {
  return in.Read<Targets>();
}

void WriteIntList(Writer& out, const IntList& list) {
  out.Write(list);
}

IntList ReadIntList(Reader& in) {
  return in.Read<IntList>();
}

void WritePlayerStats(Writer& out, const PlayerStats* stats) {
  WriteBehaviourReference(out, stats);
}

// The wire carries a reference, not the stats' contents, so the result is this peer's own object.
PlayerStats* ReadPlayerStats(Reader& in) {
  return in.Read<Handle<PlayerStats>>().Get();
}

}  // namespace quibbet
