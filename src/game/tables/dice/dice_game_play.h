#pragma once

#include <vector>

#include "game/table/bluff_seat.h"
#include "game/tables/dice/dice.h"
#include "game/tables/dice/dice_game_play_manager.h"

namespace quibbet {

class MaterialBlend;

/// A seat at the dice table: its cup and dice, its bids and liar calls, its poison bottles, and the bot that
/// plays it offline. The owner's client rolls and selects, and mirrors both to the server.
class DiceGamePlay : public BluffSeat {
 public:
  // A bot's head move blends in over a quarter second.
  DiceGamePlay() : BluffSeat({.percent = 40, .longestSeconds = 4}, {.amount = 0.25f, .ofMoveLeft = false}) {}

  // The selection: count and face. It lasts from turn to turn and from round to round.
  SyncVar<int> BetCount{Number(1), 1, Sync::ExcludeOwner};
  SyncVar<int> BetDice{Number(2), 1, Sync::ExcludeOwner};
  SyncVar<int> TotalDices{Number(3), kDicePerSeat};
  SyncVar<bool> Looking{Number(4), Sync::LocalWrites};
  SyncList<int> DiceValues{Number(5), Sync::ExcludeOwner};

  ServerCall<int> SetServerBetCount{Number(5), &DiceGamePlay::OnSetCount, Runs::OnSenderToo};
  ServerCall<int> SetServerBetDice{Number(6), &DiceGamePlay::OnSetFace, Runs::OnSenderToo};
  ServerCall<std::vector<int>> SetServerDiceValues{Number(7), &DiceGamePlay::OnSetRoll, Runs::OnSenderToo};
  ServerCall<> ResetTurn{Number(8), &DiceGamePlay::OnResetTurn};
  ServerCall<> CallLier{Number(9), &DiceGamePlay::OnCallLiar};
  ServerCall<> PlaceBet{Number(10), &DiceGamePlay::OnPlaceBet};
  ServerCall<> PlayLiarCMD{Number(11), &DiceGamePlay::OnPlayLiar};
  ObserversCall<> PlayLiarVoiceRPC{Number(12), &DiceGamePlay::OnLiarVoice};
  ObserversCall<> PlayLaughVoiceRPC{Number(13), &DiceGamePlay::OnLaugh};
  ServerCall<bool> CupSfxCMD{Number(14), &DiceGamePlay::OnCupCmd};
  ObserversCall<bool> CupSfxRPC{Number(15), &DiceGamePlay::OnCupSound};
  ObserversCall<int, int> PlayBetVoiceRPC{Number(16), &DiceGamePlay::AnnounceBid};

  Handle<Object> ZarKafaSprite;  // the turn marker over the seat
  Handle<Object> Zarlar;         // the dice under the cup
  std::vector<Handle<Dice>> dicerenders;
  /// The faces as icons: for the owner while looking, for the other peers while revealed.
  Handle<Object> ZarText;
  // The poison bottles.
  Handle<Object> Zehir1;
  Handle<Object> Zehir2;

  // The poisoned look: head, eyes, and for some characters a body and second eyes.
  Handle<MeshRenderer> Kafa;
  Handle<MeshRenderer> Goz;
  bool hasSecondEyes = false;
  Handle<MeshRenderer> body;
  Handle<MeshRenderer> Goz2;
  MaterialRef zehirlikafa;
  MaterialRef zehirligöz;
  Handle<MaterialBlend> PosionBlend;

  Handle<AudioSource> voicesource;
  Handle<AudioSource> voicesource2;     // the cup and the drink
  std::vector<AudioClipRef> SayiClips;  // the counts, from one
  std::vector<AudioClipRef> ZarClips;   // the faces
  AudioClipRef Liar;
  AudioClipRef Shakesfx;
  AudioClipRef CupOpen;
  AudioClipRef CupClose;
  AudioClipRef LiarEffect;
  AudioClipRef DrinkEffect;
  AudioClipRef LaughSfx;

  // On every client.
  void Shake();
  void PlayDrink();
  void GetPosinoed();
  /// Takes the seat's last die away. No rule of the match does.
  void ReduceDice();

 private:
  DiceGamePlayManager& referee() const { return *manager->DiceGame; }
  bool ClaimStands() const override { return static_cast<bool>(referee().LastBidPlayer); }
  SyncVar<bool>& looking() override { return Looking; }

  // dice_game_play.cpp: the cup, the bottles and the step of every frame.
  void UpdateCall() override;
  void OnLateUpdate() override;
  void OnStopClient() override;
  void OnBecomingSpectator() override { SetAllActive(HeadMeshes, true); }
  void ShowFate();
  void ShowSeat();
  void FollowLook();
  void CheckLookDice();
  Routine OpenZars();
  Routine waitforDeadAnim();
  Routine WaitforPosion();
  void OnSetRoll(const std::vector<int>& values);
  void OnCupCmd(bool on) { CupSfxRPC(on); }
  void OnCupSound(bool on) { voicesource2->Play(on ? CupClose : CupOpen); }

  // dice_game_play_bidding.cpp
  void DiceGame();
  void ShowControls();
  void PlayOwnTurn();
  void TakeMoveKeys();
  void TakeSelectionKeys();
  void SendBid();
  void BidAndLock();
  void CallAndLock();
  Routine waitforthreecardreset();
  void OnSetCount(int value);
  void OnSetFace(int value);
  void OnPlaceBet();
  void OnResetTurn() { playerStats->HaveTurn = false; }
  bool OwesTheTurn() const override;
  void OnPlayLiar();
  void OnCallLiar() { referee().CallLier(*playerStats); }
  void AnnounceBid(int count, int dice);
  Routine WaitForEndAudio(int dice);
  void OnLiarVoice();
  void OnLaugh() { manager->audioSource->Play(LaughSfx); }

  // dice_game_play_bot.cpp
  AnimatorName ChooseGlance() override { return head::kAtHand; }
  void Decide() override;
  void Act(BotAction action) override;
  bool AI_IsCallLiar();
  void AI_CallLiar() { CallAndLock(); }
  void AI_PlaceBet();

  bool betgiven = false;
  /// The selection when the last bid was sent, for the server of a host, which shares the selection with the
  /// owner and so would read it as that frame's keys and raising rule have left it.
  Bid sentBid_;
  bool ShowAnim = false;  // the death screen is on its way
  bool cupLifted_ = false;
};

}  // namespace quibbet
