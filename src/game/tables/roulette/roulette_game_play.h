#pragma once

#include <tuple>
#include <vector>

#include "game/table/char_controller.h"
#include "game/tables/roulette/roulette_rules.h"

namespace quibbet {

/// A seat at the roulette table. Its first pull of the match is at itself, and every later one at another
/// seat, after which the gun passes to the right.
///
/// The owner aims, pulls and covers, and tells the server, which alone decides what a pull does. The keys are
/// read directly: the left mouse button pulls, W, A and D aim, the space bar covers, and 1 and 2 speak.
class RouletteGamePlay : public CharController {
 public:
  /// The body animator's parameter, during which the seat can neither pull, aim nor cover.
  static constexpr AnimatorName kReloading = "Reloading";

  SyncVar<Targets> target{Number(1), Sync::ExcludeOwner};
  /// The seat has made its first pull.
  SyncVar<bool> SecondFire{Number(2), Sync::LocalWrites};
  /// A pull is playing out.
  SyncVar<bool> Fired{Number(3), Sync::ExcludeOwner};
  SyncVar<bool> Covering{Number(4), Sync::ExcludeOwner};
  /// This is the info holder.
  SyncVar<bool> HasInfo{Number(5), Sync::LocalWrites};

  ObserversCall<int> PlayVoiceRpc{Number(5), &RouletteGamePlay::OnVoice};
  ServerCall<int> PlayVoice{Number(6), &RouletteGamePlay::OnPlayVoice};
  ObserversCall<> EmptyBullet{Number(7), &RouletteGamePlay::OnEmptyBullet};
  ServerCall<> TryFireCMD{Number(8), &RouletteGamePlay::OnTryFire};
  ServerCall<> PlayLocksfxCmd{Number(9), &RouletteGamePlay::OnPlayLocksfx};
  ObserversCall<> PlayLocksfxRPC{Number(10), &RouletteGamePlay::OnLocksfx};
  /// Whether the shot was at another seat.
  ObserversCall<bool> ShowShot{Number(11), &RouletteGamePlay::OnShot};
  /// A remote owner's `target`, `Fired` and `Covering`.
  ServerCall<Targets, bool, bool> ReportStance{Number(12), &RouletteGamePlay::OnReportStance};
  ServerCall<bool> ReportInfo{Number(13), &RouletteGamePlay::OnReportInfo};

  Handle<Animator> gunanimator;
  // Over the seat, for the others to see.
  Handle<Object> RevolverText;  // tells the info holder what this seat's next pull will do
  Handle<Text> Claim;
  Handle<Object> GunIcon;
  Handle<Object> EyeIcon;
  Handle<AudioSource> voiceSource;
  /// By RouletteLine.
  std::vector<AudioClipRef> VoiceClips;

  /// Writes this peer's copy and, from the owner, the server's as well.
  void SetHasInfo(bool hasInfo);

 private:
  using Stance = std::tuple<Targets, bool, bool>;

  static constexpr AnimatorName kDropGun = "DropGun";
  static constexpr float kPullTime = 1;

  // roulette_game_play.cpp: the owner's input.
  void UpdateCall() override;
  void RouleteGamePlay();
  bool GunIsBusy() const;
  void CheckCover();
  void HoldInput();
  void Hold();
  Routine Canfire();
  void Uncock();
  void TargetInput();
  Targets FirstOccupiedDirection() const;
  void SetAnimatorRoulette();
  void SetOnBodyAndGun(AnimatorName name, bool value);
  void SetCountDown();
  void TryFire();
  Routine FireEnd();
  void ShareStance();

  // roulette_game_play_pull.cpp: what a pull does, and how it looks.
  void OnReportStance(Targets aim, bool fired, bool covering);
  void OnTryFire();
  void Fire(bool atAnother);
  Routine GiveGunWithDrop(bool reload);
  void Givegunn(bool reload);
  void WaitAfterFireDead();
  void GiveUpGun(float pause, bool reload);
  void OnPlayLocksfx() { PlayLocksfxRPC(); }
  void OnLocksfx() { revolver->LockSfx(); }
  void OnEmptyBullet();
  void OnShot(bool atAnother);
  void EndShot();
  Routine Shake();
  Routine DropGun();
  Routine DropGunEnd();

  // roulette_game_play_claims.cpp: the information, and what is said about it.
  void OnReportInfo(bool hasInfo) { HasInfo = hasInfo; }
  void VoiceInput();
  void OnPlayVoice(int voice) { PlayVoiceRpc(voice); }
  void OnVoice(int voice);
  /// Empties the claim a while after it was made. No rule of this table starts it yet: a claim stands until
  /// its maker loses the information.
  Routine waitforresettext();
  void ShowToOthers();
  void SetRevolverText();

  // The owner's.
  bool Holding = false;        // the button went down in this turn, and has not come up
  bool canfire = false;        // the hammer is cocked
  bool justfired = false;      // a pull was made less than a pull's time ago
  bool lastPullMade_ = false;  // of this turn
  Stance reported_{};

  // The server's. On a host the owner shares this object, and has set its own flags before its pull arrives.
  bool pulledBefore_ = false;
  bool passingGun_ = false;
};

}  // namespace quibbet
