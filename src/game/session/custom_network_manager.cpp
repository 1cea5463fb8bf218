/*
 * Offline and online sessions meet here in one spawning path. When a client reports its start
 * scenes loaded, the server side spawns a player object for it and, offline, adds the bots.
 * StartOfflineSession sets up server and client on the in-process transport, and a flag shared
 * through the engine's services tells the lobby code and player objects which kind of session this
 * is. The player objects enter themselves in GamePlayers, which also supplies the next number.
 */
#include "game/session/custom_network_manager.h"

#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"
#include "game/session/scene_names.h"

namespace quibbet {
namespace {

/// Out of sight, where a player object waits until it has a seat.
constexpr Vec3 kParkingPlace{963.93f, 264.1f, 1424.81f};
constexpr double kLoadingScreenTime = 1;

struct OfflineFlag {
  bool set = false;
};

}  // namespace

bool& CustomNetworkManager::isOfflineMode() {
  return Engine::Current().Service<OfflineFlag>().set;
}

void CustomNetworkManager::OnAwake() {
  InstanceOf<CustomNetworkManager>() = this;
  networkManager->clientLoadedStartScenes.Add(
      *this, [this](Connection conn, bool asServer) { OnClientLoadedStartScenes(conn, asServer); });
  // The player objects are built along with the menu, so that the lobby opens without that delay.
  engine().scenes().activeChanged.Add(*this, [this](const std::string& scene) {
    if (scene == kMenuScene && networkManager->HasTemplate(GamePlayerPrefab)) {
      networkManager->FillPool(GamePlayerPrefab, playerCount);
    }
  });
}

void CustomNetworkManager::OnDisable() {
  if (networkManager) {
    networkManager->clientLoadedStartScenes.Remove(*this);
  }
}

// This runs on every physics step, so loadded limits the room naming to the first time the menu is
// seen.
void CustomNetworkManager::OnPhysicsStep() {
  if (Server && !loadded && engine().scenes().active() == kMenuScene) {
    loadded = true;
    HostLobbyServer();
  }
}

void CustomNetworkManager::HostLobbyServer() {
  LobbyName = "Offical Server";
}

// Both sides stop before the transport changes. The flag must be set before they start again,
// because OnClientLoadedStartScenes reads it to decide whether to spawn bots.
void CustomNetworkManager::StartOfflineSession() {
  networkManager->StopClient();
  networkManager->StopServer();
  isOfflineMode() = true;
  networkManager->transports().SetClientTransport(kOfflineTransport);
  networkManager->StartServer(kOfflineTransport);
  networkManager->StartClient();
}

void CustomNetworkManager::LeaveSession() {
  networkManager->StopClient();
  if (isOfflineMode()) {
    engine().scenes().Load(kMenuScene);
  }
}

void CustomNetworkManager::StartGame(std::string_view SceneName) {
  networkManager->LoadGlobalScene(SceneName);
}

Routine CustomNetworkManager::StartOfflineGame() {
  if (LobbyController* lobby = LobbyController::Instance()) {
    lobby->ShowLoadingScreen();
  }
  co_await RealSeconds{kLoadingScreenTime};
  StartGame(kTableScene);
}

void CustomNetworkManager::OnClientLoadedStartScenes(Connection conn, bool asServer) {
  LogInfo("asServer:{}", asServer ? "True" : "False");
  if (!asServer) {
    return;
  }
  if (!networkManager->HasTemplate(GamePlayerPrefab)) {
    LogWarning("Player prefab is empty and cannot be spawned for connection {}.", conn.id);
    return;
  }
  LogInfo("OnClientLoadedStartScenes");
  // With an empty list the first client gets number 1, which is kHostNumber.
  SpawnPlayer(conn, static_cast<int>(GamePlayers.size()) + 1);
  if (isOfflineMode()) {
    CreateOfflinePlayer();
  }
}

// With a playerCount of 4 this spawns numbers 2, 3 and 4.
void CustomNetworkManager::CreateOfflinePlayer() {
  for (int number = PlayerObjectController::kHostNumber + 1; number <= playerCount; ++number) {
    SpawnPlayer(networkManager->localConnection(), number);
  }
}

void CustomNetworkManager::SpawnPlayer(Connection owner, int number) {
  Object& instance = networkManager->Instantiate(GamePlayerPrefab, {.position = kParkingPlace});
  auto& player = *instance.Get<PlayerObjectController>();
  // Both fields are filled in before Spawn, since IsOfflineBot needs the number as soon as the
  // object starts on the client side.
  player.ConnectionID = owner.id;
  player.PlayerIdNumber = number;
  networkManager->Spawn(instance, owner);
}

}  // namespace quibbet
