#pragma once

#include <string>
#include <string_view>

#include "engine/net/network_behaviour.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

class PlayerObjectController;

/// One seat of the lobby. Player objects know it by its object's name, which must be unique in the scene, and
/// stand where that object stands.
class LobbySlot : public NetworkBehaviour {
 public:
  /// The seat is occupied.
  SyncVar<bool> Dolu{Number(0)};
  SyncVar<std::string> PlayerName{Number(1)};
  SyncVar<bool> Ready{Number(2)};

  Handle<Text> CharNameText;
  Handle<Text> NameText;
  /// The character-select control. It starts hidden; the participant's owner shows it.
  Handle<Object> SelectChar;
  Handle<Object> ReadyIcon;
  /// The host's kick button; a seat may have none.
  Handle<Button> KickB;

  /// On the host: has the first participant with this seat's name leave.
  void Kick();
  /// Online: the local player's next skin.
  void ChangeSkin();
  /// Offline: the next skin for whoever sits here.
  void ChangeAISkin();

  void ShowOutline() {}
  void HideOutline() {}
  /// Sets the layer of an object and its descendants, but not of what is inside a smoking cigarette.
  static void SetGameLayerRecursive(Object& go, int layer);

 private:
  void OnUpdate() override;

  PlayerObjectController* Occupant() const;
};

}  // namespace quibbet
