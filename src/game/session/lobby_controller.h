#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "game/session/lobby_slot.h"
#include "game/session/records.h"

namespace quibbet {

class UISlide;

/// Runs the lobby: the host's choice of table and rule set, the ready and start buttons, the ads that may
/// come before a start or a change of skin, and the loading screen. The scene assigns every handle.
class LobbyController : public NetworkBehaviour {
 public:
  static LobbyController* Instance() { return InstanceOf<LobbyController>().Get(); }

  SyncVar<std::uint64_t> CurrentLobbyID{Number(0)};
  /// The rule sets: 0 basic, 1 devil (cards) or spot-on (dice). They only choose the help panel.
  SyncVar<int> DeckMode{Number(1)};
  SyncVar<int> DiceMode{Number(2)};
  SyncVar<GameMode> Mode{Number(3)};

  ObserversCall<int> PlaySes{Number(0), &LobbyController::OnPlaySes};
  ObserversCall<> ShowLoadingScreen{Number(1), &LobbyController::OnShowLoadingScreen};

  /// In the order they are claimed.
  std::vector<Handle<LobbySlot>> SpawnSlots;
  /// The first of them, where the human sits offline.
  Handle<LobbySlot> localPlayerLobbySlot;
  Handle<UISlide> localPlayerUISlide;

  /// Hidden while the character design panel is open.
  Handle<Object> UIMenu;
  /// An object with a CanvasGroup, which starts transparent and lets pointers through.
  Handle<Object> Loading;
  Handle<Text> TipText;
  Handle<Text> LoobyIdText;

  // The host's start button: its holder, and its usable and greyed forms.
  Handle<Object> StartButtonParrent, StartButtonActive, StartButtonPassive;
  // A client's ready button: its holder, and the forms shown while ready and while not.
  Handle<Object> ReadyButtonParrent, ReadyButton, NotReadyButton;
  // The marks that an ad comes before the start, and before a change of skin.
  Handle<Object> ADImage, ADImageChangeSkin;

  // The table choice. Each button's `target` shows one of its two icons.
  Handle<Button> DeckButton, DiceButton;
  Sprite DeckOnIcon, DeckOffIcon, DiceOnIcon, DiceOffIcon;
  Handle<AudioSource> Deck, Dice;

  // For each table: the host's rule-set control and its two choices, each of which has an Image; what a
  // client is shown of them; and the help panels of the basic and the other rules.
  Handle<Object> ChangeRuleSetDeck, BasicSetDeck, DevilSetDeck;
  Handle<Object> ChangeRuleSetDice, BasicSetDice, SpotonSetDice;
  Handle<Object> BasicSetDeckClient, DevilSetDeckClient, BasicSetDiceClient, SpotonSetDiceClient;
  Handle<Object> DeckHelp, DeckDevil, DiceHelp, DiceTraditional;

  /// This peer's human, once found.
  Handle<Object> LocalPlayerObject;
  Handle<PlayerObjectController> LocalPlayerController;

  // The host's buttons. They do nothing on a client.
  void ChangeGameMode(int mode);
  void ChangeGameModeDeck(int mode);
  void ChangeGameModeDice(int mode);
  void ShowCloseDeckOptions();
  void ShowCloseDiceOptions();

  // Everyone's buttons.
  void setReady();
  void setEditMode();
  void CopyText();
  void ReturnMenu();
  void StartGame(const std::string& SceneName);
  void ChangeSkinAD();

  // The host application's answers after an ad.
  void StartGameAdEnd(const std::string& str);
  void ChangeAISkinADEnd(const std::string& str);

  void FindLocalPlayer();
  /// Shows the ad marks that the ads-configuration code now calls for.
  void UpdateMenuUI();
  void UpdateLobbyName() {}
  void OpenInviteButton() {}

 private:
  struct TablePanel;

  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;

  void OnPlaySes(int ses);
  void OnShowLoadingScreen();

  void ChooseRuleSet(SyncVar<int>& ruleSet, int mode, int otherRulesSound, std::string_view preference);
  void ShowTable(const TablePanel& panel, bool chosen);
  void ShowStartOrReady();
  void TakeStart(const std::string& scene);
  Routine LoadTable(std::string scene);
  Routine Leave();

  std::optional<std::uint64_t> shownLobbyId_;
  bool gamestarted = false;  // the start has been taken
};

}  // namespace quibbet
