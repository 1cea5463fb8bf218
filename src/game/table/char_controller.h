#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/table/manager.h"
#include "game/table/revolver.h"

namespace quibbet {

/// Wraps an angle once at a whole turn, then keeps it between the limits. All are degrees.
float ClampAngle(float angle, float min, float max);

/// The seated character that every table's player class derives from. It drives the table's own step, and
/// then what all tables share: the career counts, the look, the pause key, the spectator view and the
/// winner's presentation. Subclasses number their calls from 5 and their variables from 1.
class CharController : public NetworkBehaviour {
 public:
  /// The owner's level. Only what the host writes reaches the other peers.
  SyncVar<int> level{Number(0), Sync::LocalWrites};

  ServerCall<> GiveTurn{Number(0), &CharController::OnGiveTurn};
  ServerCall<> PlayRandomVoice{Number(1), &CharController::OnPlayRandomVoice};
  ObserversCall<int> PlayRandomVoiceRpc{Number(2), &CharController::OnRandomVoice};
  ServerCall<int, std::string> ShowXPCMD{Number(3), &CharController::OnShowXPCMD};
  ObserversCall<int, std::string> ShowXPRPC{Number(4), &CharController::OnShowXP};

  // The limits of the look, in degrees: X is the yaw, Y the pitch.
  float MaxY = 0;
  float MaxX = 0;
  float MinY = 0;
  float MinX = 0;
  Handle<Animator> animator;
  Handle<Revolver> revolver;
  Handle<PlayerStats> playerStats;
  Handle<Object> HeadPivot;
  /// Hidden from the own first-person view.
  Objects HeadMeshes;
  /// The first-person camera.
  Handle<Object> VRCamera;
  std::vector<AudioClipRef> randomclips;

  /// Adds this match's loss to the career, unless that has been done.
  void CountLoss();

  /// A seat plays only at a table: one that a host spawned anywhere else hears no call.
  bool TakesCalls() const override { return static_cast<bool>(manager); }

 protected:
  /// The character's animator parameter for looking at what the seat hides: its cards or its dice.
  static constexpr AnimatorName LookHashCode = "Look";

  void OnAwake() override;
  void OnStopClient() override;

  /// The table's own step, first in every frame on every peer.
  virtual void UpdateCall() = 0;
  virtual void AI_Init() { AIInited = true; }
  /// On the owner, as the view leaves the dead seat.
  virtual void OnBecomingSpectator() {}
  /// On the server: the seat has laid its turn down, and play waits for its GiveTurn.
  virtual bool OwesTheTurn() const { return false; }

  Input& input() const { return engine().Service<Input>(); }
  bool IsOfflineBot() const;
  /// On the server: has every peer play one of `clips`, drawn here so that all hear the same.
  void SendRandomClip(const ObserversCall<int>& call, const std::vector<AudioClipRef>& clips);

  Handle<Manager> manager;
  Handle<Animator> aiHeadPivotAnimator;
  bool AIInited = false;

 private:
  void OnStartClient() override;
  void OnUpdate() override;

  // char_controller.cpp
  void UpdateOnOwner();
  void CountProgress();
  void TogglePause();
  void OnGiveTurn();
  void WatchForTurn();
  void OnPlayRandomVoice();
  void OnRandomVoice(int clip);
  void RequestBanner();
  void OnShowXPCMD(int rank, const std::string& name);
  void OnShowXP(int rank, const std::string& name) { Start(ShowBanner(rank, name)); }
  Routine ShowBanner(int rank, std::string name);

  // char_controller_view.cpp
  void UnlockLook();
  void Look();
  void ShowOwnHead();
  void SinkHead();
  Routine BecomeSpectator();
  void SwitchSpectatorCamera();
  void ShowWinnerCamera();

  float LookSensivty = 10;
  float lookYaw = 0;
  float lookPitch = 0;
  int speccamindex = 0;
  bool haveturnprev = false;
  bool canplayses = false;  // voice lines are allowed
  bool mouseunlocked = false;
  bool spectatormode = false;

  // Each of these happens once in a match.
  bool checkedd = false;  // the look unlock
  bool showedxp = false;
  bool statsadded = false;
  bool winstatsadded = false;
  bool loosestatsadded = false;
  bool waiting = false;  // the wait for the spectator view
  bool headopenning = false;
};

}  // namespace quibbet
