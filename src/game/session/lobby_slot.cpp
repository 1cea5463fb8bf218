/*
 * A seat draws itself every frame from synced fields that player objects fill in on the server. It
 * keeps no pointer to its occupant: when it needs a player, it searches the manager's list by seat
 * name or player name, and its buttons act on the player found.
 */
#include "game/session/lobby_slot.h"

#include "game/session/character_names.h"
#include "game/session/custom_network_manager.h"
#include "game/session/player_object_controller.h"

namespace quibbet {
namespace {

// Returns null when nobody matches, so callers must test the result.
PlayerObjectController* FirstPlayer(const auto& matches) {
  const auto& players = CustomNetworkManager::Instance()->GamePlayers;
  const auto found = std::ranges::find_if(players, [&](const auto& player) { return matches(*player); });
  return found != players.end() ? found->Get() : nullptr;
}

}  // namespace

void LobbySlot::OnUpdate() {
  const bool offline = CustomNetworkManager::isOfflineMode();
  if (KickB) {
    KickB->object().SetActive(!offline && isServer() && Dolu);
  }
  NameText->SetText(PlayerName.value());
  ReadyIcon->SetActive(Ready);

  const PlayerObjectController* player = offline ? Occupant() : PlayerObjectController::Local();
  // With six names only skins 0 to 5 pass. Any other value leaves the previous text in place.
  if (player != nullptr && player->PlayerSkin >= 0 && player->PlayerSkin < std::ssize(kCharacterNames)) {
    CharNameText->SetText(kCharacterNames[player->PlayerSkin].In(engine().language()));
  }
}

PlayerObjectController* LobbySlot::Occupant() const {
  return FirstPlayer([this](const auto& player) { return player.SlotName.value() == object().name(); });
}

void LobbySlot::Kick() {
  const auto namesake = [this](const auto& player) {
    return player.PlayerName.value() == PlayerName.value();
  };
  if (PlayerObjectController* player = isServer() ? FirstPlayer(namesake) : nullptr) {
    // The flag is synced, and the player's owner reacts to it in OnUpdate by stopping its own
    // client.
    player->Kicked = true;
  }
}

void LobbySlot::ChangeSkin() {
  if (auto* player = CustomNetworkManager::isOfflineMode() ? nullptr : PlayerObjectController::Local()) {
    player->SetSkin();
  }
}

void LobbySlot::ChangeAISkin() {
  if (auto* player = CustomNetworkManager::isOfflineMode() ? Occupant() : nullptr) {
    player->SetSkin();
  }
}

void LobbySlot::SetGameLayerRecursive(Object& go, int layer) {
  if (go.name() == "Cigarette_With_Smoke") {
    return;
  }
  go.layer = layer;
  for (Object* child : go.children()) {
    // The child's layer is set before the call, so a nested cigarette gets the layer itself while
    // its contents are skipped.
    child->layer = layer;
    SetGameLayerRecursive(*child, layer);
  }
}

}  // namespace quibbet
