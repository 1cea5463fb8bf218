/*
 * Drives a seated character on each peer. Every frame runs the table's UpdateCall first; the owner
 * then counts the career, watches for its turn, moves the view and may ask for the winner's
 * banner. Voice lines and banners go from a request to the server, which checks or draws, and from
 * there to the observers. Flags that are set once keep these per-frame steps from repeating their
 * effect.
 */
#include "game/table/char_controller.h"

#include "engine/scene/tween.h"
#include "game/controls.h"
#include "game/frontend/progression/database_manager.h"
#include "game/session/custom_network_manager.h"
#include "game/tables/dice/dice_game_play_manager.h"

namespace quibbet {

void CharController::OnAwake() {
  constexpr float kOpeningSilence = 4;
  manager = Manager::Instance();
  if (!manager) {
    SetEnabled(false);  // a host may spawn a seat outside its table, where it has no match to play
    return;
  }
  // The turn is recorded only when the silence ends, so one that already stands by then is not
  // taken for a new one by WatchForTurn.
  Start(After(kOpeningSilence, [this] {
    haveturnprev = playerStats->HaveTurn;
    canplayses = true;
  }));
}

void CharController::OnStartClient() {
  const bool bot = isOwner() && IsOfflineBot();
  // An offline bot is owned by the local machine as well, so ownership alone would switch on its
  // camera too.
  VRCamera->SetActive(isOwner() && !bot);
  if (bot) {
    AI_Init();
  }
}

void CharController::OnStopClient() {
  // The object lasts until the end of the frame, and a turn given to it meanwhile would be lost with it.
  object().SetTag("");
  // Play would stall both if the leaving seat holds the turn and if it has laid it down without
  // passing it on.
  if (isServer() && manager && (playerStats->HaveTurn || OwesTheTurn())) {
    playerStats->HaveTurn = false;
    manager->GiveTurn();
  }
}

// Only a turn that the server knows to be laid down can be passed, so a repeated or late request
// changes nothing.
void CharController::OnGiveTurn() {
  if (manager && OwesTheTurn()) {
    manager->GiveTurn();
  } else {
    LogWarning("Dropped: seat {} has no turn to pass.", playerStats->Slot.value());
  }
}

bool CharController::IsOfflineBot() const {
  return playerStats->isAI && CustomNetworkManager::isOfflineMode();
}

void CharController::OnUpdate() {
  UpdateCall();
  if (isOwner()) {
    UpdateOnOwner();
  } else if (!playerStats->Dead) {
    SetAllActive(HeadMeshes, true);
  }
  if (playerStats->Winner) {
    ShowWinnerCamera();
  }
}

void CharController::UpdateOnOwner() {
  CountProgress();
  SwitchSpectatorCamera();
  if (const DatabaseManager* career = DatabaseManager::instance()) {
    level = static_cast<int>(career->Level);
  }
  UnlockLook();
  WatchForTurn();
  RequestBanner();
  ShowOwnHead();
  TogglePause();
  playerStats->Dead ? SinkHead() : Look();
  // The exchange must stand last. Placed earlier, it would set the flag while the seat is still
  // alive, and the spectator view would never start.
  if (playerStats->Health <= 0 && !manager->GameEnd && !std::exchange(waiting, true)) {
    Start(BecomeSpectator());
  }
}

// Bots have no career, and nothing counts before the game has started. This runs in every frame,
// so each count has its own flag.
void CharController::CountProgress() {
  DatabaseManager* career = playerStats->isAI ? nullptr : DatabaseManager::instance();
  if (career == nullptr || !manager->GameStarted) {
    return;
  }
  if (playerStats->Dead) {
    CountLoss();
  }
  if (playerStats->Winner && !std::exchange(winstatsadded, true)) {
    career->AddWins();
  }
  if (!std::exchange(statsadded, true)) {
    if (manager->mode == GameMode::QuibbetsDeck) {
      career->AddDeck();
    } else if (manager->mode == GameMode::QuibbetsDice) {
      career->AddDice();
    }
  }
}

// Being public, this can also be called from outside the frame step; the shared flag still keeps
// the loss to one.
void CharController::CountLoss() {
  DatabaseManager* career = DatabaseManager::instance();
  if (career != nullptr && !std::exchange(loosestatsadded, true)) {
    career->AddLooses();
  }
}

void CharController::TogglePause() {
  if (!playerStats->isAI && input().ButtonDown(kPauseButton)) {
    manager->Locked ? manager->UnPause() : manager->Pause();
  }
}

// A seat that dwells on a standing bid may think aloud.
void CharController::WatchForTurn() {
  constexpr float kDwellTime = 3;
  if (!canplayses || haveturnprev == playerStats->HaveTurn) {
    return;
  }
  haveturnprev = playerStats->HaveTurn;
  if (haveturnprev && manager->DiceGame->BetPlaced) {
    Start(After(kDwellTime, [this] {
      // The seat may have finished its turn during the three seconds.
      if (playerStats->HaveTurn) {
        PlayRandomVoice();
      }
    }));
  }
}

void CharController::OnPlayRandomVoice() {
  // Range draws 0 to 3, so one request in four stays silent.
  const bool silent = random().Range(0, 4) == 3;
  if (!silent) {
    SendRandomClip(PlayRandomVoiceRpc, randomclips);
  }
}

void CharController::SendRandomClip(const ObserversCall<int>& call, const std::vector<AudioClipRef>& clips) {
  if (!clips.empty()) {
    call(random().Index(clips));
  }
}

void CharController::OnRandomVoice(int clip) {
  // The index arrives over the network and is checked against this peer's own list; without an
  // entry nothing plays.
  if (const AudioClipRef* line = CheckedEntry(randomclips, clip, "voice line")) {
    object().Get<AudioSource>()->Play(*line);
  }
}

void CharController::RequestBanner() {
  // The exchange comes last, so the one request is spent only once a human seat has won.
  if (playerStats->Winner && !playerStats->isAI && !std::exchange(showedxp, true)) {
    ShowXPCMD(level, playerStats->PlayerName);
  }
}

void CharController::OnShowXPCMD(int rank, const std::string& name) {
  // The server compares the request with its own record of the winner before it tells the
  // observers.
  if (playerStats->Winner && name == playerStats->PlayerName.value()) {
    ShowXPRPC(rank, name);
  } else {
    LogWarning("Dropped: a winner's banner from seat {}.", playerStats->Slot.value());
  }
}

// The name is taken by value because the routine outlives its caller's string: after the wait, a
// reference could point to nothing.
Routine CharController::ShowBanner(int rank, std::string name) {
  constexpr float kBannerDelay = 2;
  co_await Seconds{kBannerDelay};
  manager->XPText->SetText(name);
  manager->XPWin->SetActive(true);
  // The rank picks the emblem by its position among the children. From kLevelCount on, the banner
  // shows the name alone.
  if (Object* emblem = rank < kLevelCount ? manager->XPWin->Child(rank) : nullptr) {
    emblem->SetActive(true);
  }
}

}  // namespace quibbet
