#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "scenes/puppet/puppet.h"

// The small deceptions that make a puppet look right. None of them touches the rules or what they read.

namespace quibbet::scenes {

/// Clears the view for a camera under the puppet's eye, which sits behind the head. The torso and head go
/// undrawn, and each upper arm carries on from its forearm, out of the picture, in place of a loose shoulder.
class OwnView : public Component {
 public:
  explicit OwnView(const Puppet& puppet);

  /// The camera that shows is this puppet's.
  bool inside() const { return inside_; }

 private:
  struct Arm {
    std::size_t bone;
    Handle<Object> joint;
    Handle<Object> standIn;
  };

  void OnLateUpdate() override;
  Arm MakeArm(const Object& root, const std::string& side) const;
  bool MainCameraIsInside() const;

  Handle<Object> eye_;
  Handle<MeshRenderer> limbs_;
  std::array<Handle<MeshRenderer>, 5> inTheWay_;
  std::array<Arm, 2> arms_;
  bool inside_ = false;
};

/// Leaves the dice undrawn for other seats until they are shown: a tilted cup is open at the sides.
class DiceVeil : public Component {
 public:
  DiceVeil(const Puppet& puppet, OwnView& view);

 private:
  void OnLateUpdate() override;

  Handle<Animator> body_;
  Handle<OwnView> view_;
  std::vector<MeshRenderer*> dice_;
  double coveredAt_ = 0;
  bool drawn_ = true;
};

/// Sits on a bottle's model. The rules switch `token` off as the drink begins, so the
/// model stays until the drink is over, and then shrinks away.
class LingeringBottle : public Component {
 public:
  explicit LingeringBottle(Object& token) : token_(token) {}

 private:
  void OnLateUpdate() override;

  Handle<Object> token_;
  float secondsSinceTaken_ = 0;
};

/// Keeps a bot from looking about while a muzzle or a bottle is held to its head.
class SteadyHead : public Component {
 public:
  explicit SteadyHead(const Puppet& puppet) : body_(puppet.animator), head_(puppet.headAnimator) {}

 private:
  void OnLateUpdate() override;

  Handle<Animator> body_;
  Handle<Animator> head_;
};

}  // namespace quibbet::scenes
