/*
 * Fills the rows of the room browser and empties its list. Joining from a row goes to SteamLobby
 * at once or, for a room with a password, by way of the lobby panel's dialog. A refresh passes
 * through SteamLobby and comes back here as ClearLobbies.
 */
#include "game/session/rooms/room_list.h"

#include "game/edition/edition_settings.h"
#include "game/frontend/menu/menu_ui_manager.h"
#include "game/session/rooms/room_panels.h"
#include "game/session/rooms/steam_lobby.h"

namespace quibbet {

void LobbyDataEntry::SetLobbyData() {
  if (LobbyName.empty()) {
    lobbynameText->SetText("Empty");
  } else {
    lobbynameText->SetText(LobbyName);
    playerCountext->SetText(fmt::format("({}/{})", PlayerCount, MaxPlayerCount));
  }
  // A row still at its defaults counts as full too, with 0 of 0.
  if (PlayerCount == MaxPlayerCount) {
    joinButton->SetActive(false);
  }
}

void LobbyDataEntry::JoinLobby() {
  if (password.empty() || password == engine().Service<EditionSettings>().publicRoomMarker) {
    SteamLobby::Instance()->JoinLobby(LobbyName);
  } else {
    MenuUIManager::Instance()->lobbyPanel->OpenEnterPasswordPanel(*this);
  }
}

void LobbyListManager::OnAwake() {
  if (instance() == nullptr) {
    InstanceOf<LobbyListManager>() = this;
  } else {
    Destroy();
  }
  ClearLobbies();
}

void LobbyListManager::ClearLobbies() {
  // The member is already empty when the first row is destroyed, and rows that are gone are
  // skipped.
  for (const Handle<Object>& row : std::exchange(listOfLobbies, {})) {
    if (row) {
      row->Destroy();
    }
  }
}

void LobbyListManager::GetLobbies() {
  SteamLobby::Instance()->GetLobbiesList();
}

}  // namespace quibbet
