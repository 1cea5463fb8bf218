#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/render/sprite_renderer.h"
#include "game/table/manager.h"
#include "game/tables/card/card.h"
#include "game/tables/card/card_rules.h"

namespace quibbet {

class DovavGamePlay;

/// The card table's referee. On the server it deals each round and settles each liar call; on every peer it
/// shows the table card, the standing claim, the pile and the turn pointer.
class DovavGamePlayManager : public NetworkBehaviour {
 public:
  SyncVar<int> RoundCard{Number(0)};
  /// The types of the last claim. A round reset leaves them.
  SyncList<int> LastRound{Number(1)};
  SyncVar<int> CardsOnTable{Number(2)};
  SyncVar<bool> LiarCalled{Number(3)};  // part of the protocol, but never written

  ObserversCall<> CloseLiarText{Number(0), &DovavGamePlayManager::OnCloseLiarText};
  ObserversCall<> closeRoundCard{Number(1), &DovavGamePlayManager::OnCloseRoundCard};
  ObserversCall<bool> PlayShowRoundCardAnim{Number(2), &DovavGamePlayManager::OnShowRoundCard};
  ObserversCall<bool> ResetObject{Number(3), &DovavGamePlayManager::OnResetObject};
  ObserversCall<int> PlayResetAnim{Number(4), &DovavGamePlayManager::OnDealTo};
  ObserversCall<bool> ShowSlotOk{Number(5), &DovavGamePlayManager::OnShowSlotOk};
  TargetCall<Handle<Object>, bool> ReloadRevolver{Number(6), &DovavGamePlayManager::OnReloadRevolver};
  ObserversCall<bool> AnimatorCard{Number(7), &DovavGamePlayManager::OnAnimatorCard};
  ObserversCall<> SetOpenCardsRpc{Number(8), &DovavGamePlayManager::OnSetOpenCards};
  ObserversCall<> ResetLastPlayer{Number(9), &DovavGamePlayManager::OnResetLastPlayer};
  ObserversCall<int> ChangeRoundCardMesh{Number(10), &DovavGamePlayManager::OnChangeRoundCard};

  // Props.
  Handle<Object> DovavGAME;
  MeshRef Card1, Card2, Card3, Card4;
  /// The table card on show; its first child holds `RoundCardMeshText`.
  Handle<MeshRenderer> RoundCardMesh;
  Handle<Text> RoundCardMeshText;
  /// The dealer's deck, its cards, and its clips: the table-card shows, and the deal to each seat.
  Handle<Animation> Reset;
  Objects ResetCards;
  ClipRef ShowRoundCard;
  ClipRef ShowRoundCard2;
  std::vector<ClipRef> clips;
  Handle<Animator> DovavRoundCards;
  /// The pile of played cards.
  Objects MasaCards;
  /// The turn pointer, and the glow beneath it.
  Handle<Animator> SlotOkAnimator;
  Handle<SpriteRenderer> SlotOkSprite;
  /// The reveal.
  Handle<Animator> DovavCards;
  std::vector<Handle<Card>> OpenCards;
  MaterialRef green;
  MaterialRef red;

  // The heads-up display.
  Handle<Object> DovavGameUI;
  Handle<Object> DovavUI;   // the controls of the own turn
  Handle<Object> DovavUI2;  // those of another's
  Handle<Animator> revolverUIanimator;
  Handle<Image> RoundCardIcon;
  std::vector<Sprite> CardIcons;
  Handle<Text> RoundCardText;
  Handle<Text> TurnText;
  Handle<Text> CalledLiarText;
  /// The claim marker, which shows the claim at once.
  Handle<Animation> LastDovav;
  Handle<Text> LastbidName2;
  Handle<Text> LastbidCount2;
  /// The record of the claim, which follows a moment later.
  Handle<Text> LastBidName1;
  Handle<Text> LastbidCount;
  Handle<Text> ClaimsText;
  Handle<Text> WaitingForClaimText;

  // The offer of an ad that saves the coming shot.
  Handle<Object> ADPanel;
  Handle<Button> ADPanelYes;
  Handle<Button> ADPanelNo;
  bool canSkipGun = false;

  /// The seat whose claim stands. Each peer keeps its own copy.
  Handle<DovavGamePlay> LastBetPlayer;
  /// The cards that the bots have not seen.
  std::vector<int> cardListInOtherPlayers;
  int RoundCount = 0;

  /// From a liar call until the next round reset. A death passes the turn in that time, but nobody may use
  /// it.
  bool roundClosed() const { return roundClosed_; }

  /// `type` must be a card type.
  const MeshRef& FaceOf(int type) const;
  /// Takes one card of that type, if there is one, out of the bots' unseen cards.
  void MarkSeen(int type);

  /// On the server: settles a call on the standing claim.
  void CallLiar(DovavGamePlay& callingplayer);
  /// The host application's answer after the ad.
  void ADPanelEnd();

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;

  // dovav_game_play_manager.cpp: the rounds and the liar check, on the server.
  void UpdateOnServer();
  Routine WaitforRevolver();
  Routine WaitforResetRound();
  void SendReload(bool reloading);
  void ResetRound(bool first);
  void Deal();
  Routine ShowCardRound(bool first);
  Routine GiveCardPlayer();
  void TakeHandFromDeck();
  Routine WaitAnimAndGiving(Handle<DovavGamePlay> seat);
  Routine WaitforResetClose();
  Routine WaitforCallLiar(Handle<DovavGamePlay> callingplayer);
  Routine WaitforCardsOpen(Handle<DovavGamePlay> callingplayer);
  Routine WaitforNextRound();

  // dovav_game_play_manager_display.cpp: on every peer.
  void ShowClaim();
  void ShowTurn();
  void ShowTip();
  void OnCloseLiarText() { PanelOf(CalledLiarText).SetActive(false); }
  void OnCloseRoundCard() { RoundCardMesh->object().SetActive(false); }
  void OnShowRoundCard(bool first);
  void OnResetObject(bool onof);
  void OnDealTo(int clip);
  void OnShowSlotOk(bool con);
  void OnReloadRevolver(Handle<Object> obj, bool con);
  void OnAnimatorCard(bool con) { DovavCards->SetBool("Show", con); }
  void OnSetOpenCards();
  void OnResetLastPlayer() { LastBetPlayer = nullptr; }
  void OnChangeRoundCard(int roundcard);

  Handle<Manager> manager;
  int currentplayer = 0;  // the seat being dealt
  bool gamestart = false;
  bool roundClosed_ = false;
  bool dealt_ = false;  // on the server: this round's first turn has been given
};

}  // namespace quibbet
