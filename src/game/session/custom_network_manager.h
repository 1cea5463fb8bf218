#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/network_manager.h"
#include "game/prelude.h"
#include "game/session/records.h"

namespace quibbet {

class PlayerObjectController;

/// The root of a session, beside the NetworkManager on an object that lasts the whole run. It spawns a player
/// object for each client and for each offline bot, and keeps what the lobby hands on to the table.
class CustomNetworkManager : public Component {
 public:
  /// The index of the in-process transport among the manager's.
  static constexpr int kOfflineTransport = 0;

  static CustomNetworkManager* Instance() { return InstanceOf<CustomNetworkManager>().Get(); }
  /// Play against bots on a local host. Once set, it stays so for the run.
  static bool& isOfflineMode();

  TemplateId GamePlayerPrefab = TemplateId::None;
  /// The table chosen in the last lobby.
  GameMode Mode = GameMode::QuibbetsDeck;
  /// A dedicated server, which names its room when the menu opens.
  bool Server = false;
  std::string LobbyName;
  /// Every player object, in the order they started on this peer's client side. They add and remove
  /// themselves.
  std::vector<Handle<PlayerObjectController>> GamePlayers;
  Handle<NetworkManager> networkManager;
  /// The seats of a match: offline, the human and the bots together.
  int playerCount = 4;

  /// Starts offline play, which opens the lobby. A server side left over from earlier play is stopped first.
  void StartOfflineSession();
  /// Stops the client side and, offline, opens the menu. The server side keeps running.
  void LeaveSession();

  /// On the server: replaces the scene on every peer.
  void StartGame(std::string_view SceneName);
  /// Shows the lobby's loading screen for a moment, then loads the table.
  Routine StartOfflineGame();
  /// Spawns the bots' player objects, owned by the local client.
  void CreateOfflinePlayer();
  void HostLobbyServer();

 private:
  void OnAwake() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  void OnClientLoadedStartScenes(Connection conn, bool asServer);
  void SpawnPlayer(Connection owner, int number);

  bool loadded = false;  // the menu has been seen
};

}  // namespace quibbet
