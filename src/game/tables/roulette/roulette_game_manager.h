#pragma once

#include "game/table/manager.h"

namespace quibbet {

/// The roulette table's referee, beside the Manager. One revolver serves the whole table: this keeps its
/// chambers, hands it to the first holder and reloads it. No game mode starts this table; one that did would
/// seat the players and call RotateRevolver.
///
/// The holder is the seat that has the turn. The info holder is another seat, which is shown whether the next
/// pull will fire. Operations are the server's unless they say otherwise.
class RouletteGameManager : public NetworkBehaviour {
 public:
  /// The chambers; true is loaded.
  SyncList<bool> Rounds{Number(0)};
  /// The chamber under the hammer.
  SyncVar<int> CurrentBullet{Number(1)};

  // Each Handle<Object> is a seat.
  TargetCall<Handle<Object>, Targets> SetTarget{Number(0), &RouletteGameManager::OnSetTarget};
  TargetCall<Handle<Object>, bool> SetInfo{Number(1), &RouletteGameManager::OnSetInfo};
  ObserversCall<bool> CloseOpenRevolver{Number(2), &RouletteGameManager::OnCloseOpenRevolver};
  ObserversCall<Handle<Object>, bool> Reload{Number(3), &RouletteGameManager::OnReload};

  /// The table's own prop, with an animator that spins it to seat "Player" - 1.
  Handle<Object> Revolver;

  /// Starts a round: spins the prop to a random seat, which then takes the gun.
  void RotateRevolver();
  /// After the pause, gives the gun to the next living seat.
  Routine PassGun(float pause, bool reload);
  /// Has the seat at ActivePlayerSlot, dead or alive, reload.
  void ReloadAfterFire();
  void ReloadPlayer(const PlayerStats& selectedplayer);
  /// Loads a random chamber, which may be loaded already.
  void GetRandomRounds();
  void RoundResetRoulette();

  /// Empties the chamber under the hammer. True when it held a bullet.
  bool Discharge();
  void AdvanceHammer();
  /// On any peer.
  bool CheckIfNextRoundIsEmpty() const;

  /// Draws a living seat other than the holder, and tells it nothing. None when fewer than two live.
  PlayerStats* DeleteRight();
  /// Takes the information from whoever has it.
  void ResetRight();
  /// Points the holder's aim at the info holder.
  void LookToInfoPlayer();

 private:
  void OnAwake() override;
  void OnStartServer() override;

  Routine waitforevolverturn(Handle<PlayerStats> selectedplayer);
  Routine ReloadTime(Handle<Object> player);

  void OnSetTarget(const Handle<Object>& player, Targets con);
  void OnSetInfo(const Handle<Object>& player, bool con);
  void OnCloseOpenRevolver(bool state);
  void OnReload(const Handle<Object>& player, bool con);

  Handle<Manager> manager;
};

}  // namespace quibbet
