/*
 * Runs the table from its opening to the end check. The update refreshes the screens and enables
 * the referee that fits the mode; the server then runs both countdowns and, once all players have
 * loaded, seats them and sets GameStarted. That flag sets off the start sound and turns the
 * server's work from waiting to watching for the end.
 */
#include "game/table/manager.h"

#include "engine/scene/tween.h"
#include "game/session/custom_network_manager.h"
#include "game/session/player_object_controller.h"
#include "game/tables/card/dovav_game_play_manager.h"
#include "game/tables/dice/dice_game_play_manager.h"

namespace quibbet {

void Manager::OnAwake() {
  managerr = CustomNetworkManager::Instance();
  InstanceOf<Manager>() = this;
}

// The mode travels with the spawn, so that every peer runs the right referee from its first frame.
void Manager::OnStartServer() {
  mode = managerr->Mode;
}

void Manager::OnStart() {
  SetUpScreens();
}

void Manager::OnUpdate() {
  UpdateScreens();
  RunReferee();
  if (isServer()) {
    UpdateOnServer();
  }
}

// However the table is left, an open ad panel must not leave the time stopped.
void Manager::OnDestroy() {
  clock().scale = 1;
}

void Manager::RunReferee() {
  const bool dice = mode == GameMode::QuibbetsDice;
  if (!dice && mode != GameMode::QuibbetsDeck) {
    return;
  }
  DovavGame->SetEnabled(!dice);
  DiceGame->SetEnabled(dice);
  // The flag is raised on clients too, but the server alone sends the sound call, once for the
  // match.
  if (GameStarted && !std::exchange(started, true) && isServer()) {
    dice ? MusicStartsfx() : PLayStartsfx();
  }
}

void Manager::UpdateOnServer() {
  RunReturnCountdown();
  RunTurnCountdown();
  mode = managerr->Mode;
  if (GameStarted) {
    CheckGameEnd();
  } else if (std::ranges::all_of(managerr->GamePlayers, [](const auto& player) { return player->Loaded; })) {
    // Seats are filled before the flag goes up, because CheckGameEnd counts the living and would
    // take an empty table for a finished match.
    StartGame();
    GameStarted = true;
  }
}

void Manager::StartGame() {
  if (mode != GameMode::QuibbetsDeck && mode != GameMode::QuibbetsDice) {
    return;
  }
  const std::vector<TemplateId>& characters =
      mode == GameMode::QuibbetsDice ? DicePlayerPrefabs : RoulettePlayerPrefabs;
  // A copy, since drawing players at random uses the list up and GamePlayers has to stay whole.
  auto remaining = managerr->GamePlayers;
  while (!remaining.empty()) {
    const Handle<PlayerObjectController> player = random().Take(remaining);
    const TemplateId* character = CheckedEntry(characters, player->PlayerSkin, "skin");
    const Handle<Slot>* slot = CheckedEntry(Slots, currentspawnslot, "seat");
    // A player without a valid skin or seat is left out. The seat index doesn't move on then, so
    // the next player drawn is tried at the same seat.
    if (character != nullptr && slot != nullptr) {
      Seat(*player, *character, **slot);
    }
  }
}

void Manager::Seat(const PlayerObjectController& player, TemplateId character, const Slot& slot) {
  Object& seated = network().Instantiate(character, slot.object().worldPose());
  network().Spawn(seated, player.owner());

  PlayerStats& stats = *seated.Get<PlayerStats>();
  stats.Player_Id = player.PlayerSteamID;
  stats.PlayerName = player.PlayerName;
  stats.Slot = slot.SlotID;
  // Whoever doesn't carry the host's number is marked as AI here.
  stats.isAI = player.PlayerIdNumber != PlayerObjectController::kHostNumber;

  DiceGame->MaxCount += kDicePerSeat;
  ++currentspawnslot;
  StartPlayerCount += 1;
}

void Manager::OnPlayStart() {
  constexpr float kMusicDelay = 1.2f;
  EnterSfx->Play();
  Start(After(kMusicDelay, [this] { Music->Play(); }));
}

}  // namespace quibbet
