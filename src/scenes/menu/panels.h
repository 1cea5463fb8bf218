#pragma once

#include "game/frontend/menu/panels.h"
#include "game/frontend/names/name_panel.h"
#include "game/session/rooms/room_panels.h"
#include "scenes/tavern.h"

// The parts of the menu scene. Each panel starts hidden.
namespace quibbet::scenes {

/// Three puppets at their cards, who keep the fourth stool for the player.
void SeatRegulars(const Tavern& tavern);

/// The player's emblem, name and career. Gives the name's label and the button that changes it.
struct CareerCard {
  Text& name;
  Button& rename;
};
CareerCard AddCareerCard(Object& parent);

NamePanel& AddNamePanel(Object& canvas, Text& nickname);
TutorialPanel& AddHelpPanel(Object& canvas);
/// The gallery has a camera of its own, and takes `covered` off the screen while it is open.
StorePanel& AddGalleryPanel(Object& canvas, const Tavern& tavern, Object& covered);
/// The browser with its dialogs, the room list and the notice line.
LobbyPanel& AddRoomBrowser(Object& canvas);

}  // namespace quibbet::scenes
