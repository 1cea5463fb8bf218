#include "support/networked_play.h"

#include <stdexcept>

#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"

namespace support {

using namespace quibbet;

void HostOver(Engine& engine, std::unique_ptr<Transport> transport) {
  engine.MakeCurrent();
  NetworkManager& network = *NetworkManager::Instance();
  network.transports().Add(std::move(transport));
  if (!network.StartServer() || !network.StartClient()) {
    throw std::runtime_error("The host did not start.");
  }
}

void JoinOver(Engine& engine, std::unique_ptr<Transport> transport) {
  engine.MakeCurrent();
  NetworkManager& network = *NetworkManager::Instance();
  network.transports().SetClientTransport(network.transports().Add(std::move(transport)));
  network.StartClient();
}

bool HeadForTable(Engine& engine, GameMode table, int players) {
  engine.MakeCurrent();
  LobbyController* lobby = LobbyController::Instance();
  if (lobby == nullptr || !lobby->LocalPlayerController) {
    return false;
  }
  if (!lobby->isServer()) {
    if (!lobby->LocalPlayerController->Ready) {
      lobby->setReady();
    }
    return false;
  }
  if (lobby->Mode != table) {
    lobby->ChangeGameMode(static_cast<int>(table));
    return false;
  }
  const auto ready = [](const auto& player) { return player->Ready.value(); };
  if (std::ranges::count_if(CustomNetworkManager::Instance()->GamePlayers, ready) < players) {
    return false;
  }
  lobby->StartGame(std::string(kTableScene));
  return true;
}

}  // namespace support
