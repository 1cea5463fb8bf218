#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/network_behaviour.h"
#include "game/prelude.h"
#include "game/session/scene_names.h"

namespace quibbet {

class LobbySlot;

/// The name of this peer's human player object.
inline constexpr std::string_view kLocalPlayerName = "LocalGamePlayer";

/// One participant, human or bot, for the whole session: name, number, skin, lobby seat and ready flag.
/// The object's first child is its look in the lobby, and is hidden in every other scene.
class PlayerObjectController : public NetworkBehaviour {
 public:
  /// The `PlayerIdNumber` of the host's human.
  static constexpr int kHostNumber = 1;

  /// This peer's human, once it has started on the client side.
  static PlayerObjectController* Local();

  SyncVar<int> ConnectionID{Number(0)};
  SyncVar<int> PlayerIdNumber{Number(1)};
  SyncVar<int> PlayerSkin{Number(2), Sync::LocalWrites};
  SyncVar<std::uint64_t> PlayerSteamID{Number(3)};
  SyncVar<std::string> PlayerName{Number(4)};
  SyncVar<bool> Kicked{Number(5)};
  SyncVar<bool> Ready{Number(6), Sync::LocalWrites};
  /// The object name of the lobby seat that it holds.
  SyncVar<std::string> SlotName{Number(7)};

  ServerCall<bool> SetReadyCMD{Number(0), &PlayerObjectController::OnSetReady};
  ServerCall<> SetSkinCMD{Number(1), &PlayerObjectController::CycleSkin, Runs::OnSenderToo};
  ObserversCall<Handle<Object>> SetPlayerObject{Number(2), &PlayerObjectController::OnSetPlayerObject};
  ServerCall<> SetLoadedCMD{Number(3), &PlayerObjectController::OnSetLoaded};
  ServerCall<std::string> CmdSetPlayerName{Number(4), &PlayerObjectController::OnSetPlayerName};
  ServerCall<std::string> CmdStartGame{Number(5), &PlayerObjectController::OnStartGame};

  /// On the server: the owner has the table scene ready.
  bool Loaded = false;
  Handle<Object> PlayerObject;
  /// One character model for each skin.
  std::vector<Handle<Object>> Skins;
  /// The character design panel.
  Handle<Object> CharDesign;
  /// The scene in which it reports itself loaded.
  std::string SceneName = "SteamGameNew";
  std::string LobbyScene{kLobbyScene};

  bool IsOfflineBot() const;

  void SetReady(bool type);
  /// Goes on to the next skin.
  void SetSkin() { SetSkinCMD(); }
  /// On the host: has the server load that scene for everyone.
  void CanStartGame(const std::string& scene);
  /// On the server: claims the first free lobby seat. A participant who finds none is disconnected.
  void CmdSetPlayer();

  void OpenEditMode();
  void CloseEditMode();

 private:
  void OnStartClient() override;
  void OnStopClient() override;
  void OnUpdate() override;

  void OnSetReady(bool type) { Ready = type; }
  void CycleSkin();
  void OnSetPlayerObject(Handle<Object> Player) { PlayerObject = Player; }
  void OnSetLoaded();
  void OnSetPlayerName(const std::string& name);
  void OnStartGame(const std::string& scene);

  void Introduce();
  Routine TryOnSkins();
  LobbySlot* FindSeat() const;
  void TakeSeat(LobbySlot& seat);
  void UpdateInLobby();
  void ReportTableLoaded();

  bool kickeddd = false;  // the kick has been acted on
};

}  // namespace quibbet
