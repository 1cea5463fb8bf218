/*
 * Each frame the owner's copy of a seat turns keys and the countdown into a stance and pulls,
 * while other peers' copies only display it. UpdateCall picks between the two, and RouleteGamePlay
 * then runs cover, trigger, aim, animation, countdown and report in that order. Button release and
 * an expired countdown both end in TryFire, which asks the server for the pull. Fired and
 * lastPullMade_ lock the gun until the turn is over.
 */
#include "game/tables/roulette/roulette_game_play.h"

namespace quibbet {
namespace {

constexpr AnimatorName kCovering = "Covering";
constexpr AnimatorName kDirection = "Direction";
constexpr AnimatorName kHaveGun = "HaveGun";
constexpr AnimatorName kHold = "Hold";
constexpr AnimatorName kNoHand = "NoHand";

/// For the last seconds of the countdown, the pull is out of the holder's hands.
constexpr float kForcedPullWarning = 5;

/// In the order of preference.
constexpr std::pair<Key, Targets> kAimKeys[] = {
    {Key::W, Targets::forward}, {Key::A, Targets::left}, {Key::D, Targets::right}};

}  // namespace

void RouletteGamePlay::UpdateCall() {
  if (!HasInfo) {
    Claim->SetText("");
  }
  if (!manager) {
    manager = Manager::Instance();
  }
  if (!isOwner()) {
    ShowToOthers();
    return;
  }
  // The holder must not know what its own pull will do, so the information goes as soon as the
  // turn comes. Repeating this each frame costs nothing, as SetHasInfo reports only a change.
  if (playerStats->Dead || playerStats->HaveTurn) {
    SetHasInfo(false);
  }
  VoiceInput();
  RouleteGamePlay();
  RevolverText->SetActive(false);
}

void RouletteGamePlay::RouleteGamePlay() {
  CheckCover();
  if (playerStats->HaveTurn) {
    if (manager->CountDown > kForcedPullWarning) {
      HoldInput();
    }
    TargetInput();
  } else {
    // Cleared only once the turn is gone, so a pull at another seat stays the last of its turn.
    lastPullMade_ = false;
  }
  SetAnimatorRoulette();
  SetCountDown();
  ShareStance();
}

// `Fired` ends half a second before the gun is passed, which would leave time for one more pull.
bool RouletteGamePlay::GunIsBusy() const {
  return Fired || lastPullMade_ || animator->GetBool(kReloading);
}

void RouletteGamePlay::CheckCover() {
  Covering = input().KeyHeld(Key::Space) && CanCover(playerStats->Health) && !playerStats->HaveTurn &&
             !animator->GetBool(kReloading);
  animator->SetBool(kCovering, Covering);
}

// The pull happens on release: letting go after 0.3 seconds only uncocks, after 0.6 it fires. A
// busy gun forgets the press, so the button must go down again.
void RouletteGamePlay::HoldInput() {
  if (GunIsBusy()) {
    Holding = false;
  } else if (input().KeyDown(Key::MouseLeft)) {
    Hold();
  } else if (input().KeyUp(Key::MouseLeft)) {
    (Holding && canfire) ? TryFire() : Uncock();
  }
}

void RouletteGamePlay::Hold() {
  Holding = true;
  Start(Canfire());
}

Routine RouletteGamePlay::Canfire() {
  constexpr float kCockTime = 0.5f;
  co_await Seconds{kCockTime};
  // The button may have come up during the wait.
  if (Holding) {
    canfire = true;
    SetOnBodyAndGun(kHold, true);
    PlayLocksfxCmd();
  }
}

void RouletteGamePlay::Uncock() {
  Holding = canfire = false;
  SetOnBodyAndGun(kHold, false);
}

// While a pull plays out the aim is frozen, so the first pull still points at its own seat after
// SecondFire is set.
void RouletteGamePlay::TargetInput() {
  if (GunIsBusy()) {
    return;
  }
  if (!SecondFire) {
    target = Targets::myself;
    return;
  }
  if (target == Targets::myself) {
    target = FirstOccupiedDirection();
  }
  // With W and A pressed in the same frame W wins, and A is not tried even if the seat ahead is
  // empty.
  const auto* pressed = std::ranges::find_if(kAimKeys, [&](auto aim) { return input().KeyDown(aim.first); });
  if (pressed != std::end(kAimKeys) && manager->CheckSlotFull(playerStats->Slot, pressed->second)) {
    target = pressed->second;
  }
}

Targets RouletteGamePlay::FirstOccupiedDirection() const {
  for (const auto& [key, direction] : kAimKeys) {
    if (manager->CheckSlotFull(playerStats->Slot, direction)) {
      return direction;
    }
  }
  return Targets::myself;
}

void RouletteGamePlay::SetAnimatorRoulette() {
  if (playerStats->Health == 1) {
    animator->SetBool(kNoHand, true);
  }
  animator->SetBool(kHaveGun, playerStats->HaveTurn);
  animator->SetInteger(kDirection, static_cast<int>(target.value()));
}

void RouletteGamePlay::SetOnBodyAndGun(AnimatorName name, bool value) {
  animator->SetBool(name, value);
  gunanimator->SetBool(name, value);
}

// At 5 seconds HoldInput no longer runs and the hammer is shown raised; at 0 the pull is made. The
// early return keeps an expired countdown from pulling on each frame.
void RouletteGamePlay::SetCountDown() {
  if (!playerStats->HaveTurn || Fired || lastPullMade_) {
    return;
  }
  if (manager->CountDown <= 0) {
    TryFire();
  } else if (manager->CountDown <= kForcedPullWarning) {
    SetOnBodyAndGun(kHold, true);
  }
}

void RouletteGamePlay::TryFire() {
  Fired = true;
  lastPullMade_ = target != Targets::myself;
  Uncock();
  justfired = true;
  ShareStance();  // the aim has to arrive before the pull
  TryFireCMD();
  Start(FireEnd());
  SecondFire = true;
}

Routine RouletteGamePlay::FireEnd() {
  co_await Seconds{kPullTime};
  justfired = false;
  Fired = false;
  EndShot();
}

void RouletteGamePlay::ShareStance() {
  const Stance stance{target, Fired, Covering};
  // The exchange stores the new stance while comparing the old one, so only changes travel. A
  // host's values are already the server's.
  if (!isServer() && stance != std::exchange(reported_, stance)) {
    std::apply(ReportStance, stance);
  }
}

}  // namespace quibbet
