/*
 * Turns the character's head with the mouse and chooses what its player sees while seated, after
 * death and at the win. Looking begins once UnlockLook's delay has run out and stops while the
 * manager is locked. BecomeSpectator sets the flag that SwitchSpectatorCamera waits for, and
 * ShowWinnerCamera puts the winning seat's camera in place of the spectator ones.
 */
#include "engine/scene/tween.h"
#include "game/controls.h"
#include "game/frontend/settings/stored_settings.h"
#include "game/table/char_controller.h"

namespace quibbet {

float ClampAngle(float angle, float min, float max) {
  // Corrects by one turn at most: with limits of -90 and 90, 370 becomes 10, while 800 becomes 440
  // and ends at 90.
  const float wrapped = angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle;
  return std::clamp(wrapped, min, max);
}

void CharController::UnlockLook() {
  constexpr float kLookDelay = 2;
  // The test also sets the flag, so later calls don't start a second timer.
  if (manager->GameStarted && !std::exchange(checkedd, true)) {
    Start(After(kLookDelay, [this] { mouseunlocked = true; }));
  }
}

void CharController::Look() {
  constexpr float kDegreesPerUnit = 0.33f;
  if (manager->Locked || !mouseunlocked || IsOfflineBot()) {
    return;
  }
  LookSensivty = kMouseSensitivity.Read(engine().preferences());
  const float step = clock().delta() * LookSensivty * kDegreesPerUnit;
  lookYaw = ClampAngle(lookYaw - input().Axis(kLookXAxis) * step, MinX, MaxX);
  lookPitch = ClampAngle(lookPitch + input().Axis(kLookYAxis) * step, MinY, MaxY);
  HeadPivot->SetLocalEuler({lookYaw, 0, lookPitch});
}

void CharController::ShowOwnHead() {
  constexpr float kHeadDelay = 1;  // by then the winner's camera has taken over
  if (playerStats->Winner) {
    if (!std::exchange(headopenning, true)) {
      Start(After(kHeadDelay, [this] { SetAllActive(HeadMeshes, true); }));
    }
  } else if (!playerStats->Dead) {
    SetAllActive(HeadMeshes, IsOfflineBot());
  }
}

void CharController::SinkHead() {
  constexpr float kSinkRate = 2;
  if (aiHeadPivotAnimator) {
    aiHeadPivotAnimator->SetEnabled(false);
  }
  if (HeadPivot->localRotation() != kNoRotation) {
    // A frame of 0.1 seconds takes away a fifth of the angles. The cap at 1 keeps a long frame
    // from swinging the head past zero.
    const Vec3 angles = HeadPivot->localEuler() * (1 - std::min(kSinkRate * clock().delta(), 1.0f));
    HeadPivot->SetLocalEuler(glm::length(angles) > 0.01f ? angles : Vec3(0));
  }
}

Routine CharController::BecomeSpectator() {
  constexpr float kSpectatorDelay = 9;
  co_await Seconds{kSpectatorDelay};
  // The match can end during the wait, and the spectator view must not come up after that.
  if (manager->GameEnd) {
    co_return;
  }
  OnBecomingSpectator();
  if (!playerStats->isAI) {
    manager->SpectatorCameraParrent->SetActive(true);
    manager->SpectatorUI->SetActive(true);
    ReportBreakInPlay();
  }
  spectatormode = true;
}

void CharController::SwitchSpectatorCamera() {
  if (!spectatormode || playerStats->isAI) {
    return;
  }
  const std::vector<Object*>& cameras = manager->SpectatorCameraParrent->children();
  const bool next = input().ButtonDown(kNextCameraButton);
  if (cameras.empty() || (!next && !input().ButtonDown(kPreviousCameraButton))) {
    return;
  }
  cameras[speccamindex]->SetActive(false);
  // Next wraps from the last camera to the first, while previous stops at the first.
  speccamindex = next ? (speccamindex + 1) % static_cast<int>(cameras.size()) : std::max(speccamindex - 1, 0);
  cameras[speccamindex]->SetActive(true);
}

void CharController::ShowWinnerCamera() {
  manager->SpectatorCameraParrent->SetActive(false);
  const auto slot = std::ranges::find(manager->Slots, playerStats->Slot.value(), &Slot::SlotID);
  if (slot != manager->Slots.end()) {
    (*slot)->Cameraa->SetActive(true);
  }
}

}  // namespace quibbet
