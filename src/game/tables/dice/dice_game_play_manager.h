#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/render/sprite_renderer.h"
#include "game/table/manager.h"
#include "game/tables/dice/dice_rules.h"

namespace quibbet {

/// The dice table's referee. On the server it starts each round and settles each liar call with a reveal,
/// seat by seat; on every peer it shows whose turn it is, the standing bid and the tally.
class DiceGamePlayManager : public NetworkBehaviour {
 public:
  SyncVar<bool> Canplay{Number(0)};
  SyncVar<std::string> LastDiceName{Number(1)};
  /// Five for each seat that has not left. A death does not lower it.
  SyncVar<int> MaxCount{Number(2)};
  SyncVar<int> LastDice{Number(3), 1};
  SyncVar<int> LastCount{Number(4), 1};
  SyncVar<int> TotalCount{Number(5)};
  SyncVar<bool> CalledLiar{Number(6)};
  SyncVar<std::string> LastShowsName{Number(7)};
  SyncVar<int> LastShowsCount{Number(8)};
  SyncVar<bool> BetPlaced{Number(9)};
  SyncVar<bool> CheckingLiar{Number(10)};

  ObserversCall<> PlayHighBet{Number(0), &DiceGamePlayManager::OnHighBet};
  ObserversCall<> Resett{Number(1), &DiceGamePlayManager::OnNewRound};
  ObserversCall<Handle<Object>> ShakeTarget{Number(2), &DiceGamePlayManager::OnShake};
  ObserversCall<Handle<PlayerStats>> ReduceDice{Number(3), &DiceGamePlayManager::OnRaiseBottle};
  TargetCall<Handle<PlayerStats>> OfDrink{Number(4), &DiceGamePlayManager::OnLowerBottle};
  ObserversCall<> CloseLiarText{Number(5), &DiceGamePlayManager::OnCloseLiarText};
  ObserversCall<std::string> OpenLoserText{Number(6), &DiceGamePlayManager::OnOpenLoserText};
  ObserversCall<> CloseLoserText{Number(7), &DiceGamePlayManager::OnCloseLoserText};
  ObserversCall<Handle<Object>> DrinkRpc{Number(8), &DiceGamePlayManager::OnDrink};

  Handle<Object> DiceGame;
  Handle<Object> DiceGameUI;
  std::vector<Sprite> DiceIcons;
  AudioClipRef HightBet;  // greets a high bid

  // Whose turn it is: the pointer, the glow beneath it, and the banner's text.
  Handle<Animator> SlotOkAnimator;
  Handle<SpriteRenderer> SlotOkSprite;
  Handle<Text> TurnNameText;

  // The human's controls, which the seat drives.
  Handle<Animator> Dice;
  Handle<Text> BetText;
  Handle<Image> DiceIcon;
  Handle<Object> LookButton;
  Handle<Object> CallLiarButton;

  // The standing bid, in two places.
  Handle<Animation> LastDiceUI;
  Handle<Text> LastDiceNameText;
  Handle<Text> LastDiceCount;
  Handle<Image> LastDiceIcon;
  Handle<Text> LastDiceNameText2;
  Handle<Text> LastDiceCount2;
  Handle<Image> LastDiceIcon2;

  // The call, the reveal and the verdict. The first child of Totaling is the tally's panel.
  Handle<Text> CalledLiarText;
  Handle<Animator> Totaling;
  Handle<Text> TotalingText;
  Handle<Image> TotalingZar;
  Handle<Text> ShowsText;
  Handle<Text> ShowsDiceCount;
  Handle<Image> ShowsDice;
  Handle<Text> LoserName;

  /// On the server: the seat whose bid stands.
  Handle<PlayerStats> LastBidPlayer;
  /// Rounds started, counted by each peer.
  int RoundCount = 0;

  Bid standingBid() const { return {LastCount, LastDice}; }
  /// The first icon for a value that is no face.
  const Sprite& IconOf(int face) const { return DiceIcons[IsFace(face) ? face - 1 : 0]; }

  // On the server.
  void TakeBid(PlayerStats& bidder, Bid bid);
  /// Rounds have begun, and no call is being resolved.
  bool RoundOpen() const { return Canplay && !CalledLiar; }
  /// Another's bid stands, and it is this seat's move.
  bool TakesCallFrom(const PlayerStats& seat) const;
  void CallLier(PlayerStats& callingplayer);
  /// How many dice of the living seats show that face. No face is wild.
  int CalculateAllDice(int dice);

 private:
  void OnAwake() override;
  void OnUpdate() override;

  // dice_game_play_manager.cpp: the rounds and the reveal, on the server.
  Routine waitstartshake();
  void StartPlayer();
  void ShakeAll();
  Routine WaitforShowings(int dice, Handle<PlayerStats> callingplayer);
  void ShowPlayer(int dice, PlayerStats& seat);
  Routine WaitforPosion(Handle<PlayerStats> callingplayer);
  void Poison(PlayerStats& loser);
  Routine WaitforDrink(Handle<PlayerStats> loser);
  Routine WaitforNextRound(bool playerset);

  // dice_game_play_manager_display.cpp: on every peer.
  void ShowTurn();
  int PointedSeat();
  void ShowTally();
  void ShowBid();
  void OnHighBet() { manager->audioSource->Play(HightBet); }
  void OnNewRound();
  void OnShake(Handle<Object> seat);
  void OnRaiseBottle(Handle<PlayerStats> player);
  void OnLowerBottle(Handle<PlayerStats> player);
  void OnDrink(Handle<Object> seat);
  void OnCloseLiarText() { PanelOf(CalledLiarText).SetActive(false); }
  void OnOpenLoserText(const std::string& name);
  void OnCloseLoserText() { PanelOf(LoserName).SetActive(false); }

  Handle<Manager> manager;
  int currentplayer = 0;  // the seat being revealed
  bool guldu = false;     // the bidder has laughed in this reveal
  bool startshaked = false;
};

}  // namespace quibbet
