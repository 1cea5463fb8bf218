/*
 * The server's half of a pull comes first: OnTryFire checks the turn, settles the aim, empties the
 * chamber, applies the result and moves the hammer. After a death or a pull at another seat,
 * GiveUpGun ends the turn and the referee passes the gun on. The observer calls then play flash,
 * sound and drop on the peers, with delays that match the server's.
 */
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "game/tables/roulette/roulette_game_manager.h"
#include "game/tables/roulette/roulette_game_play.h"

namespace quibbet {
namespace {

constexpr AnimatorName kFire = "Fire";

constexpr float kTimeToDrop = 1.5f;
constexpr float kDropTime = 2;

}  // namespace

void RouletteGamePlay::OnReportStance(Targets aim, bool fired, bool covering) {
  // The number comes from the owner's peer; a bad one drops the whole report, so the last good
  // stance stands.
  if (aim < Targets::myself || aim > Targets::right) {
    LogWarning("Dropped: there is no direction {}.", static_cast<int>(aim));
    return;
  }
  target = aim;
  Fired = fired;
  Covering = covering;
}

void RouletteGamePlay::OnTryFire() {
  // HaveTurn lasts 1.5 seconds beyond a pull at another seat, and passingGun_ refuses a second
  // pull in that time.
  if (!playerStats->HaveTurn || passingGun_) {
    LogWarning("Dropped: a pull from seat {}, which does not hold the gun.", playerStats->Slot.value());
    return;
  }
  // Whatever aim the owner has reported, its first pull is at itself and no later one is.
  const bool atAnother = std::exchange(pulledBefore_, true);
  SecondFire = true;
  if (!atAnother) {
    target = Targets::myself;
  } else if (target == Targets::myself) {
    target = FirstOccupiedDirection();
  }

  RouletteGameManager& referee = *manager->RouletteGame;
  // Discharge works on the chamber under the hammer, so AdvanceHammer has to come after it.
  const bool loaded = referee.Discharge();
  loaded ? Fire(atAnother) : EmptyBullet();
  // An empty first pull leaves the turn where it is, and the seat pulls again. A loaded one has
  // already given up the gun in Fire.
  if (atAnother) {
    Start(GiveGunWithDrop(/*reload=*/loaded));
  }
  referee.AdvanceHammer();
}

void RouletteGamePlay::Fire(bool atAnother) {
  ShowShot(atAnother);
  if (!atAnother) {
    manager->RouletteGame->ReloadAfterFire();
    playerStats->Health = 0;
    playerStats->Dead = true;
    WaitAfterFireDead();
    return;
  }
  PlayerStats* victim =
      target != Targets::myself ? manager->GetTargetPlayer(playerStats->Slot, target) : nullptr;
  if (victim != nullptr) {
    // With 3 lives a covering victim keeps 2 and an uncovered one has 0; with 1 life covering does
    // not help.
    victim->Health = HealthAfterShot(victim->Health, victim->object().Get<RouletteGamePlay>()->Covering);
    victim->Dead = victim->Health == 0;
  }
}

// The next seat gets the gun 3.5 seconds after the pull: 1.5 here, then the referee's pause of 2.
Routine RouletteGamePlay::GiveGunWithDrop(bool reload) {
  passingGun_ = true;
  co_await Seconds{kTimeToDrop};
  Givegunn(reload);
}

void RouletteGamePlay::Givegunn(bool reload) {
  GiveUpGun(kDropTime, reload);
}

void RouletteGamePlay::WaitAfterFireDead() {
  constexpr float kDeathPause = 1;
  // No reload is asked of the next seat, because Fire has already called ReloadAfterFire.
  GiveUpGun(kDeathPause, /*reload=*/false);
}

// The wait is the referee's, so that the table goes on even if this seat leaves meanwhile.
void RouletteGamePlay::GiveUpGun(float pause, bool reload) {
  // The turn ends before the pause, so nobody can pull while the gun is on its way.
  playerStats->HaveTurn = passingGun_ = false;
  RouletteGameManager& referee = *manager->RouletteGame;
  referee.ResetRight();
  referee.Start(referee.PassGun(pause, reload));
}

void RouletteGamePlay::OnEmptyBullet() {
  if (target != Targets::myself) {
    Start(DropGun());
  }
  revolver->EmptySfx();
}

void RouletteGamePlay::OnShot(bool atAnother) {
  revolver->FireFx->SetActive(true);
  revolver->FireSfx();
  // FireEnd runs only for the owner, so the other peers need this timer to put out the flash.
  Start(After(kPullTime, [this] { EndShot(); }));
  if (isOwner()) {
    Start(Shake());
    SetOnBodyAndGun(kFire, true);
  }
  if (atAnother) {
    Start(DropGun());
  }
}

void RouletteGamePlay::EndShot() {
  revolver->FireFx->SetActive(false);
  if (isOwner()) {
    SetOnBodyAndGun(kFire, false);
  }
}

Routine RouletteGamePlay::Shake() {
  constexpr float kGain = 0.2f;
  constexpr float kShakeTime = 0.2f;
  Camera& camera = *VRCamera->Get<Camera>();
  camera.noiseAmplitudeGain = camera.noiseFrequencyGain = kGain;
  co_await Seconds{kShakeTime};
  camera.noiseAmplitudeGain = camera.noiseFrequencyGain = 0;
}

// The same 1.5 and 2 seconds as on the server, so the gun falls as the turn ends.
Routine RouletteGamePlay::DropGun() {
  co_await Seconds{kTimeToDrop};
  if (isOwner()) {
    animator->SetBool(kDropGun, true);
    co_await DropGunEnd();
  }
}

Routine RouletteGamePlay::DropGunEnd() {
  co_await Seconds{kDropTime};
  animator->SetBool(kDropGun, false);
  Fired = false;
}

}  // namespace quibbet
