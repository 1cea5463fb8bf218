/*
 * Assembles the persistent network object: a manager with its scenes and local transport, then the
 * session component that points back to it. The player template is registered on that same
 * manager, so the manager has to be added first.
 */
#include "scenes/session_root.h"

#include "engine/net/local_transport.h"
#include "game/comms/chat/chat_network.h"
#include "game/comms/voice/voice_chat.h"
#include "game/session/custom_network_manager.h"
#include "game/session/intro.h"
#include "game/session/player_object_controller.h"
#include "game/session/scene_names.h"
#include "scenes/lobby/lobby.h"

namespace quibbet::scenes {
namespace {

void BuildPlayerObject(Object& root) {
  auto& player = root.Add<PlayerObjectController>();
  player.SceneName = kTableScene;
  root.Add<ChatNetwork>();
  root.Add<VoiceChat>();
  AddLobbyLook(player);
}

void BuildSessionRoot(Object& root) {
  root.MakePersistent();
  auto& network = root.Add<NetworkManager>();
  network.onlineScene = kLobbyScene;
  network.offlineScene = kMenuScene;
  network.transports().Add(std::make_unique<LocalTransport>());

  root.Add<HostMan>();
  auto& session = root.Add<CustomNetworkManager>();
  session.networkManager = network;
  // BuildPlayerObject is handed over as the template's builder, and the session keeps the result
  // as its player prefab.
  session.GamePlayerPrefab = network.RegisterTemplate("GamePlayer", BuildPlayerObject, Lifetime::Session);
}

}  // namespace

// The lookup relies on BuildSessionRoot having put a NetworkManager on the instantiated object.
NetworkManager& CreateSessionRoot(World& world) {
  return *world.Instantiate("NetworkManager", BuildSessionRoot).Get<NetworkManager>();
}

}  // namespace quibbet::scenes
