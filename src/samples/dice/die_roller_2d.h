#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody_2d.h"
#include "samples/dice/random_audio_clip_player.h"

namespace quibbet::samples {

/// A die, on an object with a Rigidbody2D and an Animator. Its face is decided before the throw, which only
/// decides when it comes to rest.
class DieRoller2D : public Component {
 public:
  static constexpr int kFaces = 6;
  // The animator's triggers.
  static constexpr AnimatorName RollingAnimation = "Rolling";
  static constexpr std::array<AnimatorName, kFaces> ResultAnimations = {"LandOn1", "LandOn2", "LandOn3",
                                                                        "LandOn4", "LandOn5", "LandOn6"};

  Vec2 _rollForceMin{0, 350};
  Vec2 _rollForceMax{0, 450};
  /// Otherwise the die tumbles where it lies, for `_rollTime` seconds.
  bool _usePhysics = true;
  float _rollTime = 2;

  /// Raised with the face when a roll ends.
  Event<int> OnRoll;

  /// The face of this roll or the last; 0 before the first.
  int Result() const { return result_; }

  /// Throws the die so that it lands on `value`; 0 draws the face. Any other number is refused, with a
  /// warning.
  void RollDie(int value = 0);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnContact();
  void FinishRolling();

  Handle<Rigidbody2D> _rigidbody2D;
  Handle<Animator> _animator;
  Handle<RandomAudioClipPlayer> _audioClipPlayer;  // may be none
  bool _isRolling = false;
  float _timeRemaining = 0;
  int result_ = 0;
};

}  // namespace quibbet::samples
