/*
 * Each frame redraws the lobby from synced state, so the button handlers mostly just change that
 * state and let OnUpdate show it. The host's table choice lives in CustomNetworkManager and is
 * copied into Mode, which carries it to clients. A start goes through StartGame, directly or after
 * an ad, to TakeStart, which lets one through, then to LoadTable and the local player object,
 * which asks the server to change the scene. The ad marks are state as well as pictures: the
 * handlers test whether they are active.
 */
#include "game/session/lobby_controller.h"

#include "engine/host/host.h"
#include "game/edition/example_pelta.h"
#include "game/edition/send_to_android.h"
#include "game/frontend/widgets/ui_slide.h"
#include "game/session/custom_network_manager.h"
#include "game/session/player_object_controller.h"

namespace quibbet {
namespace {

/// Long enough for the loading screen to reach every client before the table replaces the lobby.
constexpr double kLoadingScreenTime = 0.25;

/// 1 while the next start is free of an ad.
constexpr std::string_view kFirstPlay = "FirstPlay";

// What PlaySes carries. Only the choice of a table has a sound.
enum Sound { kDeckSound, kDiceSound, kBasicRulesSound, kDevilRulesSound, kSpotOnRulesSound };

constexpr Color kChosenRules{1, 1, 1};
constexpr Color kOtherRules{0.5f, 0.5f, 0.5f};

constexpr Translated kDeckTip = {
    "Quibbet's Deck: The game where your best friend bets your life on a lie, and somehow, you're still "
    "smiling.",
    "诡辩牌局 在这个游戏中，你最好的朋友用谎言赌上了你的性命，而你却依然面带微笑",
    "Quibbet's Deck: Игра, в которой твой лучший друг ставит свою жизнь на ложь, но ты все еще улыбаешься.",
    "Quibbet's Deck: En iyi arkadaşının hayatını bir yalan üzerine bahse koyduğu, ama senin hâlâ "
    "gülümsediğin oyun."};
constexpr Translated kDiceTip = {
    "Quibbet's Dice: The game where you realize the friend who always helps you move is also the one who "
    "just tricked you into drinking your own poison.",
    "诡辩骰局：在这个游戏中，你会发现总是帮你移动的朋友也是刚刚骗你喝下自己毒药的人。",
    "Quibbet's Dice: Тот легендарный момент, когда ты замечаешь, что друг, который якобы помогает тебе нести "
    "груз, на самом деле уговаривает тебя выпить свой яд!",
    "Quibbet's Dice: Sana koli taşırken el atan kankanın aslında seni kendi zehrini içmeye kandırdığını fark "
    "ettiğin o efsanevi oyun!"};

bool IsTable(GameMode mode) {
  return mode == GameMode::QuibbetsDeck || mode == GameMode::QuibbetsDice;
}

StartGameADType StartAdType() {
  return ExamplePelta::Instance()->GetStartGameADType();
}

// Both choices follow the basic one, so they open and close together even if their states had
// differed.
void ToggleChoices(Object& basic, Object& other) {
  const bool open = !basic.active();
  basic.SetActive(open);
  other.SetActive(open);
}

}  // namespace

/// The part of the screen that belongs to one table.
struct LobbyController::TablePanel {
  Button& button;
  const Sprite &onIcon, &offIcon;
  int ruleSet;
  Object &ruleControl, &basicChoice, &otherChoice;
  Object &basicDisplay, &otherDisplay;
  Object &basicHelp, &otherHelp;
};

void LobbyController::OnAwake() {
  // An instance that is already registered keeps its place.
  if (!InstanceOf<LobbyController>()) {
    InstanceOf<LobbyController>() = this;
  }
  Host& host = engine().Service<Host>();
  host.Expose(*this, "StartGameAdEnd", [this](const std::string& str) { StartGameAdEnd(str); });
  host.Expose(*this, "ChangeAISkinADEnd", [this](const std::string& str) { ChangeAISkinADEnd(str); });
  UpdateMenuUI();
}

void LobbyController::OnStart() {
  localPlayerUISlide->PlayAnim(true);
}

void LobbyController::UpdateMenuUI() {
  const StartGameADType type = StartAdType();
  const bool nextIsFree = engine().preferences().GetInt(kFirstPlay, 1) == 1;
  // Type 免免免免 never shows the mark and 广广广广 always does. The others show it unless FirstPlay is 1,
  // which is also what a missing preference reads as, so their first start has no mark.
  ADImage->SetActive(type != StartGameADType::免免免免 && (!nextIsFree || type == StartGameADType::广广广广));
  ADImageChangeSkin->SetActive(ExamplePelta::Instance()->GetChangeRoleNeedAD());
}

void LobbyController::OnUpdate() {
  // The optional starts empty and so differs from any id, which makes the first frame write the
  // text even when the id is 0.
  if (shownLobbyId_ != CurrentLobbyID.value()) {
    shownLobbyId_ = CurrentLobbyID.value();
    LoobyIdText->SetText(std::to_string(*shownLobbyId_));
  }
  // The manager's copy is the one that ChangeGameMode writes. It outlasts the lobby, so a new
  // lobby opens with the table chosen in the last one.
  if (isServer()) {
    Mode = CustomNetworkManager::Instance()->Mode;
  }
  if (IsTable(Mode)) {
    ShowTable({*DeckButton, DeckOnIcon, DeckOffIcon, DeckMode, *ChangeRuleSetDeck, *BasicSetDeck,
               *DevilSetDeck, *BasicSetDeckClient, *DevilSetDeckClient, *DeckHelp, *DeckDevil},
              Mode == GameMode::QuibbetsDeck);
    ShowTable({*DiceButton, DiceOnIcon, DiceOffIcon, DiceMode, *ChangeRuleSetDice, *BasicSetDice,
               *SpotonSetDice, *BasicSetDiceClient, *SpotonSetDiceClient, *DiceHelp, *DiceTraditional},
              Mode == GameMode::QuibbetsDice);
  }
  // The player object may start later than the lobby, so the search repeats each frame until it
  // succeeds.
  if (!LocalPlayerController) {
    FindLocalPlayer();
  }
  ShowStartOrReady();
}

void LobbyController::ShowTable(const TablePanel& panel, bool chosen) {
  const bool basic = panel.ruleSet == 0;
  const bool other = panel.ruleSet == 1;
  if (isServer()) {
    panel.basicChoice.Get<Image>()->color = basic ? kChosenRules : kOtherRules;
    panel.otherChoice.Get<Image>()->color = basic ? kOtherRules : kChosenRules;
  } else {
    panel.button.interactable = false;
  }
  panel.button.target->sprite = chosen ? panel.onIcon : panel.offIcon;
  // Only the table that is not chosen has its choices closed. Those of the chosen table are left
  // alone, since this runs every frame and would otherwise undo what ToggleChoices opened.
  if (!chosen) {
    panel.basicChoice.SetActive(false);
    panel.otherChoice.SetActive(false);
  }
  panel.ruleControl.SetActive(chosen && isServer());
  panel.basicDisplay.SetActive(chosen && !isServer() && basic);
  panel.otherDisplay.SetActive(chosen && !isServer() && other);
  // Here 0 shows the basic help and 1 the other, and a different value shows neither.
  panel.basicHelp.SetActive(chosen && basic);
  panel.otherHelp.SetActive(chosen && other);
}

void LobbyController::ShowStartOrReady() {
  if (isServer()) {
    const auto& players = CustomNetworkManager::Instance()->GamePlayers;
    // The size test comes first because all_of is true for an empty list. It also keeps a lone
    // ready host from starting. Offline, the bots belong to the host and mark themselves ready, so
    // the start is usable once two participants are listed.
    const bool canStart = players.size() > 1 && std::ranges::all_of(players, [](const auto& player) {
                            return player->Ready.value();
                          });
    StartButtonActive->SetActive(canStart);
    StartButtonPassive->SetActive(!canStart);
  } else if (LocalPlayerController) {
    ReadyButton->SetActive(LocalPlayerController->Ready);
    NotReadyButton->SetActive(!LocalPlayerController->Ready);
  }
}

void LobbyController::FindLocalPlayer() {
  LocalPlayerController = PlayerObjectController::Local();
  LocalPlayerObject = LocalPlayerController ? &LocalPlayerController->object() : nullptr;
  // Player objects call this when they introduce themselves, and OnUpdate may too, so gamestarted
  // is tested to keep a start that was already taken from showing the button again.
  StartButtonParrent->SetActive(isServer() && !gamestarted);
  ReadyButtonParrent->SetActive(!isServer());
}

void LobbyController::ChangeGameMode(int mode) {
  if (isServer()) {
    // The button's number is used twice, as the table and as the sound: 0 plays Deck and 1 plays
    // Dice on the observers.
    CustomNetworkManager::Instance()->Mode = static_cast<GameMode>(mode);
    PlaySes(mode);
  }
}

void LobbyController::ChangeGameModeDeck(int mode) {
  ChooseRuleSet(DeckMode, mode, kDevilRulesSound, "DeckMode");
}

void LobbyController::ChangeGameModeDice(int mode) {
  ChooseRuleSet(DiceMode, mode, kSpotOnRulesSound, "DiceMode");
}

// The choice is synced to clients and saved as a preference at once. For example, mode 1 for the
// cards sets DeckMode to 1, sends sound 3 and stores 1 under "DeckMode".
void LobbyController::ChooseRuleSet(SyncVar<int>& ruleSet, int mode, int otherRulesSound,
                                    std::string_view preference) {
  if (isServer()) {
    ruleSet = mode;
    PlaySes(mode != 0 ? otherRulesSound : kBasicRulesSound);
    engine().preferences().SetInt(preference, mode);
    engine().preferences().Save();
  }
}

void LobbyController::OnPlaySes(int ses) {
  if (ses == kDeckSound) {
    Deck->Play();
  } else if (ses == kDiceSound) {
    Dice->Play();
  }
}

void LobbyController::ShowCloseDeckOptions() {
  if (isServer()) {
    ToggleChoices(*BasicSetDeck, *DevilSetDeck);
  }
}

void LobbyController::ShowCloseDiceOptions() {
  if (isServer()) {
    ToggleChoices(*BasicSetDice, *SpotonSetDice);
  }
}

void LobbyController::setReady() {
  if (LocalPlayerController) {
    LocalPlayerController->SetReady(!LocalPlayerController->Ready);
  }
}

void LobbyController::setEditMode() {
  if (LocalPlayerController) {
    LocalPlayerController->OpenEditMode();
    // Someone busy in the design panel should not count as ready. The host's own player object
    // sets its flag again in its next update. The menu stays hidden until CloseEditMode shows it.
    LocalPlayerController->SetReady(false);
    UIMenu->SetActive(false);
  }
}

void LobbyController::CopyText() {
  engine().Service<Host>().setClipboard(LoobyIdText->text());
}

void LobbyController::ReturnMenu() {
  Start(Leave());
}

Routine LobbyController::Leave() {
  // The button's handler has returned by the time the session is stopped.
  co_await NextFrame{};
  CustomNetworkManager::Instance()->LeaveSession();
}

void LobbyController::StartGame(const std::string& SceneName) {
  const SendToAndroid& bridge = SendToAndroid::Instance();
  // While the mark is active, the start waits for the host application to call StartGameAdEnd.
  if (ADImage->active()) {
    bridge.SendToAndroidWithItemInfo(SendToAndroid::Buy1);
  } else {
    if (StartAdType() != StartGameADType::免免免免) {
      Preferences& preferences = engine().preferences();
      // FirstPlay goes from 1 to 0 here and never below. The next UpdateMenuUI then shows the mark
      // for the types that depend on it.
      preferences.SetInt(kFirstPlay, std::max(0, preferences.GetInt(kFirstPlay, 1) - 1));
    }
    TakeStart(SceneName);
  }
  bridge.SendToAndroidWithItemInfo(SendToAndroid::GameScene);
}

void LobbyController::StartGameAdEnd(const std::string&) {
  TakeStart(std::string(kTableScene));
  // Only this type gets its free start back after an ad, so its starts alternate: free, ad, free,
  // ad. The other types that depend on FirstPlay have one free start and then an ad each time.
  if (StartAdType() == StartGameADType::免广免广) {
    engine().preferences().SetInt(kFirstPlay, 1);
  }
}

void LobbyController::TakeStart(const std::string& scene) {
  // A second click or a repeated answer from the host application ends here, so the table is
  // loaded only once.
  if (std::exchange(gamestarted, true)) {
    return;
  }
  if (isServer()) {
    Start(LoadTable(scene));
  }
  StartButtonParrent->SetActive(false);
}

// The scene is taken by value because the coroutine goes on after TakeStart has returned, when a
// reference could dangle.
Routine LobbyController::LoadTable(std::string scene) {
  // The local call shows the screen on this peer without relying on the broadcast. Running it
  // twice is harmless, as it sets the same values again.
  OnShowLoadingScreen();
  ShowLoadingScreen();
  co_await RealSeconds{kLoadingScreenTime};
  if (LocalPlayerController) {
    LocalPlayerController->CanStartGame(scene);
  }
}

void LobbyController::OnShowLoadingScreen() {
  // Any other mode keeps the tip text that the scene already has.
  if (IsTable(Mode)) {
    TipText->SetText((Mode == GameMode::QuibbetsDice ? kDiceTip : kDeckTip).In(engine().language()));
  }
  CanvasGroup& overlay = *Loading->Get<CanvasGroup>();
  overlay.alpha = 1;
  overlay.blocksPointer = true;
}

void LobbyController::ChangeSkinAD() {
  if (ADImageChangeSkin->active()) {
    SendToAndroid::Instance().SendToAndroidWithItemInfo(SendToAndroid::Buy5);
  } else {
    ChangeAISkinADEnd({});
  }
}

void LobbyController::ChangeAISkinADEnd(const std::string&) {
  // ChangeSkinAD tests this mark, so hiding it makes further changes free until UpdateMenuUI sets
  // it again. The slot changes the skin only in offline play.
  ADImageChangeSkin->SetActive(false);
  localPlayerLobbySlot->ChangeAISkin();
}

}  // namespace quibbet
