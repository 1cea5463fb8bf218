#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/net/remote_call.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "game/table/player_stats.h"
#include "game/table/presentation.h"
#include "game/table/seats.h"

namespace quibbet {

class CustomNetworkManager;
class DialogUI;
class DiceGamePlayManager;
class DovavGamePlayManager;
class PlayerObjectController;
class RouletteGameManager;

/// Marks a seat's spawn point.
class Slot : public Component {
 public:
  int SlotID = 0;
  /// Looks at the seat; switched on when it wins.
  Handle<Object> Cameraa;
};

/// The match controller of the table scene, whichever table is played. It seats the players once all have
/// loaded, passes the turn and counts it down, names the winner and returns everyone to the lobby. It also
/// holds the screens that all tables share.
class Manager : public NetworkBehaviour {
 public:
  static constexpr float kTurnSeconds = 30;

  static Manager* Instance() { return InstanceOf<Manager>().Get(); }

  SyncVar<int> ActivePlayerSlot{Number(0)};
  SyncVar<float> CountDown{Number(1), Sync::LocalWrites};
  /// Seconds from the end of the match to the lobby; the scene gives the start value.
  SyncVar<float> CountDownLobby{Number(2)};
  SyncVar<bool> GameStarted{Number(3)};
  SyncVar<GameMode> mode{Number(4)};
  SyncVar<bool> GameEnd{Number(5)};
  SyncVar<int> StartPlayerCount{Number(6)};

  ObserversCall<> MusicStartsfx{Number(0), &Manager::OnMusicStart};
  ObserversCall<> PLayStartsfx{Number(1), &Manager::OnPlayStart};
  ObserversCall<> EndGameRpc{Number(2), &Manager::OnEndGame};
  ObserversCall<int, std::string> SetText{Number(3), &Manager::OnSetText};

  /// The match controller that the end of the match was announced to.
  Handle<Manager> manager;

  // Seating.
  std::vector<Handle<Slot>> Slots;
  /// The card table's players, by skin.
  std::vector<TemplateId> RoulettePlayerPrefabs;
  std::vector<TemplateId> DicePlayerPrefabs;

  // The referees.
  Handle<DovavGamePlayManager> DovavGame;
  Handle<DiceGamePlayManager> DiceGame;
  Handle<RouletteGameManager> RouletteGame;

  // Screens.
  Handle<Object> WaitingPlayerUI;
  Handle<Object> WaitingPlayerCam;
  Handle<Animator> PauseMenu;  // with a canvas group on its object
  Handle<Object> LeaveBtn;
  Handle<Object> DeathAnim;
  Handle<Object> DeathGozAnim;  // the dice table's death screen
  Handle<Object> SpectatorUI;
  Handle<Object> SpectatorCameraParrent;
  Handle<Object> WinMenu;
  Handle<Text> CountDownWin;
  Handle<Object> XPWin;  // its first children are the level emblems
  Handle<Text> XPText;
  Handle<Object> ADPanel;
  Handle<Button> ADPanelYes;
  Handle<Button> ADPanelNo;
  Handle<DialogUI> dialogUI;

  // The heads-up display.
  std::vector<Handle<Text>> NameTexts;
  Handle<Text> CountDownText;  // its parent is the countdown panel
  Handle<AudioSource> CountDownTick;
  Handle<Text> InfoText;
  Handle<Animator> InfoObject;
  Handle<Text> Subtitle;
  Handle<Image> microphone;
  Handle<TouchButton> deckModeXBtn;
  Handle<Text> deckModeXBtnText;
  Handle<TouchButton> diceModeXBtn;
  Handle<Text> diceModeXBtnText;
  Color green;   // marks one's own turn
  Color yellow;  // marks another's

  // How another's cards look, selected and not; and one's own dice and another's.
  MaterialRef parlakblurlu;
  MaterialRef normalblurlu;
  MaterialRef zar1;
  MaterialRef zar2;

  // Sound.
  Handle<AudioSource> audioSource;  // for effects that belong to the whole table
  Handle<AudioSource> Music;
  Handle<AudioSource> WinnerMusic;
  Handle<AudioSource> EnterSfx;
  Handle<AudioSource> RouletDeadSfx;
  Handle<AudioSource> MusicSfx;  // pauses for the last-bullet cue
  Handle<AudioSource> LastRevolverSfx;

  bool GamePaused = false;
  bool Locked = false;  // the pause menu holds the input
  bool Chatting = false;
  bool VoiceChatOn = true;
  bool PushToTalkOn = true;
  /// On the server: at most one seat lives, and the end is on its way.
  bool endgamechecked = false;

  /// The keys belong to the pause menu or the chat.
  bool InputTaken() const { return GamePaused || Chatting; }

  // The seats. Each lookup gives the first match, or none.

  /// In the order they were spawned; valid until a seat comes or goes.
  std::span<PlayerStats* const> Players();
  /// With `checkdead`, only a seat that is neither dead nor finished.
  PlayerStats* GetTargetPlayer(int myslot, bool checkdead);
  /// Dead or alive.
  PlayerStats* GetTargetPlayer(int myslot, Targets targetdirection);
  bool CheckSlotFull(int myslot, Targets targetdirection);
  PlayerStats* GetLocalPlayer();
  PlayerStats* GetTargetPlayerForInfo(int myslot);
  /// The seat at ActivePlayerSlot, dead or alive.
  PlayerStats* ActivePlayer() { return GetTargetPlayer(ActivePlayerSlot, false); }
  int CountLiving();
  int CountInPlay();
  bool AnyoneHasTurn();

  /// On the server: spawns a character for the player at that seat.
  void Seat(const PlayerObjectController& player, TemplateId character, const Slot& slot);

  /// On the server: gives the turn to the next seat in play, the active seat itself coming last. The caller
  /// clears the previous holder's HaveTurn.
  void GiveTurn();
  /// On the server: gives the turn to the active seat, or passes it on when that is dead or gone.
  void GiveTurnToActiveSeat();

  /// Leaves the match.
  void ReturnMenu();

  /// The match goes on behind the pause menu.
  void Pause();
  void UnPause();
  void ShowInfo(std::string_view info);
  void ShowSubtitle(std::string_view dialogue);
  void UpdateVoiceChat();
  void UpdatePushToTalkt();
  /// The host application's answer after the timer ad.
  void ADPanelEnd2();

 private:
  void OnAwake() override;
  void OnStartServer() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // manager.cpp: the start.
  void RunReferee();
  void UpdateOnServer();
  void StartGame();
  void OnMusicStart() { Music->Play(); }
  void OnPlayStart();

  // manager_turns.cpp: the turn and the end.
  void RefreshPlayerList();
  template <class Test>
  PlayerStats* FindPlayer(Test test);
  void RunTurnCountdown();
  void RunReturnCountdown();
  void CheckGameEnd();
  Routine EndAfterPause();
  void OnEndGame();

  // manager_screens.cpp.
  void SetUpScreens();
  void UpdateScreens();
  void RunAdTimer();
  void SetPaused(bool paused);
  void FlipSetting(bool& setting, std::string_view key);
  void OnSetText(int textt, const std::string& namee);

  Handle<CustomNetworkManager> managerr;
  std::vector<PlayerStats*> players_;
  Objects listedObjects_;  // the tagged objects that players_ was made from
  RoutineId subtitleClear_{};
  float adTimer = 360;
  int currentspawnslot = 0;
  bool started = false;  // the start sound has been handled
  bool loading = false;  // the lobby has been asked for
};

/// An ad panel stops the game's time for as long as it is open.
void SetAdPanelOpen(Object& panel, bool open);

/// Offline, tells the host application that play has reached a natural break.
void ReportBreakInPlay();

}  // namespace quibbet
