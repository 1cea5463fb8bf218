#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// One row of the room list.
class LobbyDataEntry : public Component {
 public:
  std::string LobbyName;
  int PlayerCount = 0;
  int MaxPlayerCount = 0;
  Handle<Object> joinButton;
  Handle<Text> lobbynameText;
  Handle<Text> playerCountext;
  /// Empty, or the edition's public-room marker, for a room that anyone may join.
  std::string password;

  /// Shows the fields, and takes the join button from a full room.
  void SetLobbyData();
  /// Joins, or first asks for the password.
  void JoinLobby();
};

/// The list of rooms.
class LobbyListManager : public Component {
 public:
  static LobbyListManager* instance() { return InstanceOf<LobbyListManager>().Get(); }

  /// The recipe for a row and the rows' parent, for a room service to fill the list with.
  Template lobbyDataPrefab;
  Handle<Object> lobbylistContent;
  std::vector<Handle<Object>> listOfLobbies;
  /// Covers the menu during a join attempt.
  Handle<Object> ConnectingScreen;

  void ClearLobbies();
  void GetLobbies();

 private:
  void OnAwake() override;
};

}  // namespace quibbet
