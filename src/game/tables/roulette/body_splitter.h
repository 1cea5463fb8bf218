#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/table/char_controller.h"

namespace quibbet {

/// Takes a roulette character apart as its lives go: the covering hand at one life, the head at none. Every
/// peer does so by itself, from the seat's Health.
class BodySplitter : public Component {
 public:
  /// The object layer of one's own flying head, which the camera that rides on it leaves out.
  static constexpr int kOwnHeadLayer = 1;

  Handle<Object> TwoHandSkin;  // goes with the hand
  Handle<Object> OneHandSkin;  // takes its place
  Handle<Object> HeadlessNeck;
  Handle<Object> HeadSkin;
  Handle<Object> EyesSkin;
  // Effects at the neck and the wrist, which are switched on.
  Handle<Object> BlodHead;
  Handle<Object> BlodHead2;
  Handle<Object> BlodHand;
  // The flying parts, and where they start.
  Template HandPrefab;
  Template HeadPrefab;
  Handle<Object> HandPos;
  Handle<Object> HeadPos;
  /// Becomes a child of the owner's flying head.
  Handle<Object> Cameraa;
  Handle<AudioSource> scream;
  Handle<AudioSource> headsfx;

  /// Lets the character go limp, for good. The pelvis stays on its stool.
  void spawnragdoll();

 private:
  void OnAwake() override;
  void OnUpdate() override;

  void CutBody();
  void Kill();

  Handle<CharController> seat_;
  std::vector<Handle<Collider>> colliders;
  std::vector<Handle<Rigidbody>> rbs;
  std::vector<Handle<Animator>> animators;
  bool handgone = false;
  bool bodydied = false;
};

}  // namespace quibbet
