#pragma once

#include <vector>

#include "game/table/bluff_seat.h"
#include "game/tables/card/dovav_game_play_manager.h"

namespace quibbet {

/// A seat at the card table: its hand, its throws and liar calls, its own revolver with one bullet, and the
/// bot that plays it offline. The owner's client decides and the server relays, taking a throw or call only
/// from the seat whose move it is.
class DovavGamePlay : public BluffSeat {
 public:
  // A bot's head move blends in over a quarter of the move that it cuts short.
  DovavGamePlay() : BluffSeat({.percent = 50, .longestSeconds = 3}, {.amount = 0.25f, .ofMoveLeft = true}) {}

  SyncVar<bool> Looking{Number(1), Sync::LocalWrites};
  SyncVar<int> currentrevoler{Number(2), Sync::ExcludeOwner};   // pulls survived in this match
  SyncVar<int> revolverbulllet{Number(3), Sync::ExcludeOwner};  // the bullet's chamber, 0 to 5
  SyncVar<bool> HaveCards{Number(4)};

  ServerCall<int> SetCurrentrevoler{Number(5), &DovavGamePlay::OnSetPulls, Runs::OnSenderToo};
  ServerCall<int> SetRevolverbulllet{Number(6), &DovavGamePlay::OnSetBullet, Runs::OnSenderToo};
  ObserversCall<int, int, int, int, int> RandomCards{Number(7), &DovavGamePlay::OnRandomCards};
  ServerCall<> SetCardsCmd{Number(8), &DovavGamePlay::OnSetCardsCmd};
  ObserversCall<> SetCardsRpc{Number(9), &DovavGamePlay::LayOutHand};
  ServerCall<> PlayLiarCMD{Number(10), &DovavGamePlay::OnPlayLiar};
  ObserversCall<> PlayLiarVoiceRPC{Number(11), &DovavGamePlay::OnLiarVoice};
  ServerCall<> CallLiar{Number(12), &DovavGamePlay::OnCallLiar};
  TargetCall<> StartRevolverProcesses{Number(13), &DovavGamePlay::TakeRevolver};
  ServerCall<> playcmdses{Number(14), &DovavGamePlay::ChooseDreadLine};
  ObserversCall<int> playrpcses{Number(15), &DovavGamePlay::OnDreadLine};
  ObserversCall<> PlayDeadSfx{Number(16), &DovavGamePlay::OnDeathSound};
  ServerCall<> playcmdafterempty{Number(17), &DovavGamePlay::ChooseReliefLine};
  ObserversCall<int> playrpcafterempty{Number(18), &DovavGamePlay::OnReliefLine};
  ServerCall<> playthreecardsVoiceCMD{Number(19), &DovavGamePlay::ChooseRemark};
  ObserversCall<int> playthreecardsVoiceRPC{Number(20), &DovavGamePlay::OnRemark};
  ServerCall<> CommandBeDead{Number(21), &DovavGamePlay::Die};
  ObserversCall<int> ThrowCardSfx{Number(22), &DovavGamePlay::AnnounceClaim};
  ServerCall<int> TurnoffCard{Number(23), &DovavGamePlay::OnTurnoffCard};
  ObserversCall<int> TurnoffCardRPC{Number(24), &DovavGamePlay::RemoveCard};
  ServerCall<std::vector<int>> ThrowCardsCmd{Number(25), &DovavGamePlay::TakeClaim};
  TargetCall<bool> ChangeHaveCards{Number(26), &DovavGamePlay::OnChangeHaveCards};
  ServerCall<> ShowAutoInfo{Number(27), &DovavGamePlay::OnShowAutoInfo};
  ObserversCall<> ShowAutoInfoRPC{Number(28), &DovavGamePlay::ExplainAutomaticCall};

  Handle<Object> CardsParent;
  /// Five, in hand order. A card is in the hand while its object is switched on.
  std::vector<Handle<Card>> Cards;
  /// Laid on the table for the cards that a winner still holds, when `checkmasacard` is set.
  Objects CardsMasa;
  bool checkmasacard = false;
  Handle<Text> RoundText;         // the revolver count over the seat
  Handle<Object> KartKafaSprite;  // the turn marker over the seat

  Handle<AudioSource> voicesource;
  Handle<AudioSource> sfxsource;
  AudioClipRef Liar;
  AudioClipRef LiarEffect;
  AudioClipRef ChangeCardEffect;
  AudioClipRef SelectEffect;
  AudioClipRef throwcard;
  std::vector<AudioClipRef> Sayilar;     // one, two, three
  std::vector<AudioClipRef> Kartlar;     // the table cards in the plural
  std::vector<AudioClipRef> TekKartlar;  // and in the singular
  std::vector<AudioClipRef> BeforeFire;
  std::vector<AudioClipRef> AfterEmpty;
  std::vector<AudioClipRef> ThreeCards;

  /// On the server: tells every peer this seat's new hand.
  void DealHand(const Hand& hand);

  int CountCardsInHand() const;
  int CountSelected() const;

 private:
  DovavGamePlayManager& referee() const { return *manager->DovavGame; }
  bool ClaimStands() const override { return static_cast<bool>(referee().LastBetPlayer); }
  SyncVar<bool>& looking() override { return Looking; }

  // dovav_game_play.cpp: the step of every frame.
  void UpdateCall() override;
  void OnLateUpdate() override;
  void ShowSeat();
  void PlayOwnTurn();
  void AwaitOwnTurn();
  void CheckLookDice();
  void SetLooking(bool look);
  /// Gives the voice one of `lines` to say. False when there is no such line.
  bool TakeLine(const std::vector<AudioClipRef>& lines, int clip);
  /// Has the voice say what it was given, after a pause.
  Routine SayAfter(float seconds);

  // dovav_game_play_hand.cpp
  void OnRandomCards(int card1, int card2, int card3, int card4, int card5);
  void OnSetCardsCmd() { SetCardsRpc(); }
  void LayOutHand();
  void OnChangeHaveCards(bool con) { HaveCards = con; }
  void SetSelectedCard();
  void ResetInput();
  void CardSelectInput();
  void TakeMoveKeys();
  void MoveCursor(int step);
  void ToggleSelection();
  void ThrowSelectedOrFirst();
  void ThrowCards();
  Routine WaitforCardThrow();
  Routine WaitforCheck();
  bool HasTheMove() const;
  void TakeClaim(const std::vector<int>& types);
  Routine WaitforPutCard(int count);
  Routine WaitForTurn();
  void OnTurnoffCard(int card);
  void RemoveCard(int card);
  void AnnounceClaim(int count);
  Routine WaitForText();
  Routine WaitForEndAudio(int count);

  // dovav_game_play_liar.cpp
  /// On the owner: the seat has neither thrown nor called, and the round is open.
  bool FreeToMove() const { return !throwed && !liarcalled && !referee().roundClosed(); }
  bool FacesAClaim() const { return ClaimStands() && referee().LastBetPlayer.Get() != this; }
  void SendLiarCall();
  Routine waitforthreecardreset();
  void OnPlayLiar();
  Routine waitforliarvoice();
  void OnCallLiar();
  void PointAtClaimant();
  void OnLiarVoice();
  void AnswerClaim();
  Routine waitforcalliar();
  void OnShowAutoInfo() { ShowAutoInfoRPC(); }
  void ExplainAutomaticCall();
  void ChooseRemark() { SendRandomClip(playthreecardsVoiceRPC, ThreeCards); }
  void OnRemark(int clip);
  Routine WaitforThreeCardsPlayUI();

  // dovav_game_play_revolver.cpp
  void OnSetPulls(int value);
  void OnSetBullet(int value);
  void TakeRevolver();
  Routine WaitforRevolver();
  void Pull();
  Routine WaitforRevolverUI(bool fatal);
  Routine waitforheadopen();
  void ChooseDreadLine() { SendRandomClip(playrpcses, BeforeFire); }
  void OnDreadLine(int clip);
  Routine WaitforSes();
  void waitforsfxeffect();
  void ChooseReliefLine() { SendRandomClip(playrpcafterempty, AfterEmpty); }
  void OnReliefLine(int clip);
  Routine WaitforSesEmpty();
  void Die();
  void OnDeathSound() { manager->RouletDeadSfx->Play(); }

  // dovav_game_play_bot.cpp
  AnimatorName ChooseGlance() override;
  void Decide() override;
  bool BotMayAct() const override { return !liarcalled && !referee().roundClosed(); }
  void Act(BotAction action) override;
  bool AI_IsCallLiar();
  void AI_SelecteCards(const std::vector<int>& existCard);
  void AI_ThrowCards() { ThrowSelectedOrFirst(); }
  void AI_CallLiar() { SendLiarCall(); }
  void AI_LookAt();

  std::vector<int> CardTypes;
  int currentcard = 0;  // the cursor
  int revolverui = 0;   // the pulls that the owner's display shows
  int shownPulls_ = -1;
  float CallLiarTriggerColdDownTimer = 0;
  bool throwed = false;       // a throw is not settled yet
  bool threcardsaid = false;  // the remark on three cards has been made in this turn
  bool revolverset = false;
  bool masacardset = false;

  // On the server, which cannot wait for a distant owner to hide its thrown cards.
  int cardsLeft_ = 0;
  bool passingTurn_ = false;
};

}  // namespace quibbet
