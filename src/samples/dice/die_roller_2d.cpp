/*
 * Rolls one die to a face that is fixed before it moves. RollDie sets the face and starts the
 * motion and the tumbling; FinishRolling stops them, triggers the landing and reports the face.
 * With physics, a slow enough contact ends the roll; without, a countdown in OnUpdate does.
 */
#include "samples/dice/die_roller_2d.h"

namespace quibbet::samples {

void DieRoller2D::OnStart() {
  _rigidbody2D = object().Get<Rigidbody2D>();
  _rigidbody2D->SetKinematic(true);
  _rigidbody2D->contact.Add(*this, [this] { OnContact(); });
  _animator = object().Get<Animator>();
  _audioClipPlayer = object().Get<RandomAudioClipPlayer>();
}

void DieRoller2D::RollDie(int value) {
  if (value < 0 || value > kFaces) {
    LogWarning("A die has no face {}.", value);
    return;
  }
  // The upper bound is exclusive: Range(1, 7) draws 1 to 6.
  result_ = value != 0 ? value : random().Range(1, kFaces + 1);
  if (_usePhysics) {
    _rigidbody2D->SetKinematic(false);
    _rigidbody2D->AddForce(
        {random().Range(_rollForceMin.x, _rollForceMax.x), random().Range(_rollForceMin.y, _rollForceMax.y)});
  } else {
    _timeRemaining = _rollTime;
  }
  _animator->SetTrigger(RollingAnimation);
  _isRolling = true;
}

void DieRoller2D::OnUpdate() {
  if (!_isRolling) {
    return;
  }
  _timeRemaining -= clock().delta();
  if (!_usePhysics && _timeRemaining <= 0) {
    FinishRolling();
  }
}

void DieRoller2D::OnContact() {
  constexpr float kRestingSpeedSquared = 10;
  if (_audioClipPlayer) {
    _audioClipPlayer->PlayRandomClip();
  }
  // Compares squares, so the limit of 10 is a speed of about 3.16. Faster contacts only make a
  // sound.
  if (const Vec2 velocity = _rigidbody2D->velocity();
      _isRolling && glm::dot(velocity, velocity) <= kRestingSpeedSquared) {
    FinishRolling();
  }
}

void DieRoller2D::FinishRolling() {
  _isRolling = false;
  _rigidbody2D->SetKinematic(true);
  _rigidbody2D->SetVelocity({0, 0});
  // Faces count from 1 and the array from 0, so face 6 takes index 5.
  _animator->SetTrigger(ResultAnimations.at(result_ - 1));
  OnRoll(result_);
}

}  // namespace quibbet::samples
