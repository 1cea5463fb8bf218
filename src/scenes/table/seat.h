#pragma once

#include <string_view>
#include <vector>

#include "game/table/char_controller.h"
#include "scenes/puppet/puppet.h"
#include "scenes/table/stage.h"

// The templates of the table players.
namespace quibbet::scenes {

/// A character's spoken lines.
struct Voice {
  int skin;

  AudioClipRef Line(std::string_view name) const;
  /// "<name>_1" to "<name>_<count>".
  std::vector<AudioClipRef> Lines(std::string_view name, int count) const;
};

/// What every table player has.
struct Seat {
  Object& root;
  Puppet puppet;
  PlayerStats& stats;
  Voice voice;
  /// On the root; it moves the jaw.
  AudioSource& speech;
  /// The world canvas over the head, and the name plate on it.
  Object& overhead;
  Object& plate;
};

/// Fills in the root of a table player. The caller then adds its table's class, and hands it to
/// WireCharacter.
Seat BuildSeat(Object& root, int skin, PuppetRole role);
void WireCharacter(const Seat& seat, CharController& character);

/// A source that is heard from the seat.
AudioSource& AddSeatSound(const Seat& seat, AudioGroup group = AudioGroup::Effects);
/// A small dark label under the name plate, for as long as the seat lives; or, if it outlives the seat,
/// beside the skull of the dead.
Object& AddPlateTag(const Seat& seat, std::string name, bool outlivesSeat = false);
/// Starts switched off.
Object& AddTurnMarker(const Seat& seat);
/// With its muzzle effect, which fires each time it is switched on.
Revolver& AddRevolver(const Seat& seat);

void BuildCardPlayer(Object& root, int skin);
void BuildDicePlayer(Object& root, int skin);
void BuildRoulettePlayer(Object& root, int skin);

}  // namespace quibbet::scenes
