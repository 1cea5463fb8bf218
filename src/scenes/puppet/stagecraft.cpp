/*
 * Adjusts what is drawn after the frame's main updates, by polling state that other code sets: the
 * main camera's place in the tree, the animators' states and a bottle's token. OwnView decides
 * whether the picture is seen from this puppet's eye, and DiceVeil reads that answer to choose
 * whether to draw the dice.
 */
#include "scenes/puppet/stagecraft.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "scenes/puppet/controllers.h"

namespace quibbet::scenes {

// `arms_` must stay declared after `limbs_`, because MakeArm searches the bones of that renderer
// while the members are still being initialised.
OwnView::OwnView(const Puppet& puppet)
    : eye_(puppet.eye),
      limbs_(puppet.bodyMesh->Get<MeshRenderer>()),
      inTheWay_{puppet.torsoMesh->Get<MeshRenderer>(), puppet.headMesh->Get<MeshRenderer>(),
                puppet.headwearMesh->Get<MeshRenderer>(), puppet.eyesMesh->Get<MeshRenderer>(),
                puppet.neckStump->Get<MeshRenderer>()},
      arms_{MakeArm(*puppet.root, "L"), MakeArm(*puppet.root, "R")} {}

OwnView::Arm OwnView::MakeArm(const Object& root, const std::string& side) const {
  Object& upperArm = root.Require("UpperArm" + side);
  Object& forearm = upperArm.Require("Forearm" + side);
  const Vec3 toElbow = forearm.localPosition();
  const Vec3 toWrist = forearm.Require("Hand" + side).localPosition();
  const Quat straighten(glm::normalize(toElbow), glm::normalize(toWrist));

  // At its own length: the poses and the seat's camera keep the shoulder end below the picture, and a sleeve
  // drawn out any further reads as an oversized plain tube.
  Object& standIn = forearm.CreateChild("StraightUpperArm");
  standIn.SetLocalRotation(straighten);
  standIn.SetLocalPosition(straighten * -toElbow);

  const auto bone = std::ranges::find(limbs_->bones, Handle<Object>(upperArm));
  return {static_cast<std::size_t>(bone - limbs_->bones.begin()), upperArm, standIn};
}

// Climbs from the main camera until it meets the eye or runs out of parents. An eye with no
// children cannot hold a camera, which spares the lookup.
bool OwnView::MainCameraIsInside() const {
  const Camera* camera = eye_->children().empty() ? nullptr : Camera::Main(engine());
  const Object* holder = camera != nullptr ? &camera->object() : nullptr;
  while (holder != nullptr && holder != eye_.Get()) {
    holder = holder->parent();
  }
  return holder != nullptr;
}

void OwnView::OnLateUpdate() {
  // Renderers and bones are touched only when the answer changes. Swapping a bone's handle
  // redirects the skinning and leaves the animated joint itself alone.
  if (inside_ == MainCameraIsInside()) {
    return;
  }
  inside_ = !inside_;
  for (const Handle<MeshRenderer>& renderer : inTheWay_) {
    renderer->SetEnabled(!inside_);
  }
  for (const Arm& arm : arms_) {
    limbs_->bones.at(arm.bone) = inside_ ? arm.standIn : arm.joint;
  }
}

DiceVeil::DiceVeil(const Puppet& puppet, OwnView& view)
    : body_(puppet.animator), view_(view), dice_(puppet.diceParent->GetInTree<MeshRenderer>()) {}

void DiceVeil::OnLateUpdate() {
  constexpr AnimatorName kShow = "Show";
  constexpr double kSecondsToCover = 0.6;

  // The deadline moves on for as long as Show is set, so the dice stay drawn for 0.6 seconds after
  // it clears.
  if (body_->GetBool(kShow)) {
    coveredAt_ = clock().now() + kSecondsToCover;
  }
  if (const bool drawn = view_->inside() || clock().now() < coveredAt_; drawn != drawn_) {
    drawn_ = drawn;
    for (MeshRenderer* die : dice_) {
      die->SetEnabled(drawn);
    }
  }
}

void LingeringBottle::OnLateUpdate() {
  constexpr float kGoneAfter = 4.6F;
  constexpr float kShrinkTime = 0.3F;

  if (token_->active()) {
    return;
  }
  secondsSinceTaken_ += clock().delta();
  // Full size lasts until 4.3 seconds after the token goes; at 4.45 the scale is 0.5, and at 4.6
  // it reaches 0 and the model is switched off.
  object().SetLocalScale(Vec3(std::clamp((kGoneAfter - secondsSinceTaken_) / kShrinkTime, 0.0F, 1.0F)));
  object().SetActive(secondsSinceTaken_ < kGoneAfter);
}

void SteadyHead::OnLateUpdate() {
  constexpr float kTurnTime = 0.3F;

  const std::string_view doing = body_->CurrentState();
  // Once the head is idle the state check stops further fades. A disabled head animator is left
  // alone.
  if ((doing == "Roulet" || doing == "Drink") && head_->enabled() &&
      head_->CurrentState() != kHeadIdle.text) {
    head_->CrossFade(kHeadIdle, kTurnTime);
  }
}

}  // namespace quibbet::scenes
