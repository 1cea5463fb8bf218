#include "game/session/records.h"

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

}  // namespace quibbet
