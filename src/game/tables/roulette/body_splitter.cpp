/*
 * Compares the seat's Health with two thresholds on each update and stages each loss once, with
 * handgone and bodydied as latches. Skins, effects, sounds and flying parts change on every peer,
 * while the animator, the camera and the death overlay are touched only by the seat's owner.
 * spawnragdoll works on the lists that OnAwake gathers.
 */
#include "game/tables/roulette/body_splitter.h"

#include "engine/scene/tween.h"

namespace quibbet {
namespace {

// The body animator's layers.
constexpr int kMaimedLayer = 2;
constexpr int kDeathLayer = 3;

constexpr std::string_view kPelvis = "Base HumanPelvis";

template <class T>
std::vector<Handle<T>> AllIn(const Object& root) {
  const std::vector<T*> found = root.GetInTree<T>();
  return {found.begin(), found.end()};
}

void MoveToLayer(Object& object, int layer) {
  object.layer = layer;
  for (Object* child : object.children()) {
    MoveToLayer(*child, layer);
  }
}

}  // namespace

void BodySplitter::OnAwake() {
  seat_ = object().Get<CharController>();
  colliders = AllIn<Collider>(object());
  rbs = AllIn<Rigidbody>(object());
  animators = AllIn<Animator>(object());
}

void BodySplitter::OnUpdate() {
  const int bodypartremain = seat_->playerStats->Health;
  // The latch is set only when Health matches. A fall from 2 to 0 between two updates skips the
  // hand and goes straight to the head.
  if (bodypartremain == 1 && !std::exchange(handgone, true)) {
    CutBody();
  } else if (bodypartremain == 0 && !std::exchange(bodydied, true)) {
    Kill();
  }
}

void BodySplitter::CutBody() {
  constexpr float kFlailTime = 2.8f;
  TwoHandSkin->SetActive(false);
  SetAllActive({OneHandSkin, BlodHand}, true);
  scream->Play();
  engine().world().Instantiate("Hand", HandPrefab, HandPos->worldPose());
  if (seat_->isOwner()) {
    seat_->animator->SetBool("ArmCut", true);
    Start(After(kFlailTime, [this] { seat_->animator->SetLayerWeight(kMaimedLayer, 1); }));
  }
}

void BodySplitter::Kill() {
  SetAllActive({HeadSkin, EyesSkin}, false);
  SetAllActive({HeadlessNeck, BlodHead, BlodHead2}, true);
  headsfx->Play();
  Object& head = engine().world().Instantiate("Head", HeadPrefab, HeadPos->worldPose());
  if (seat_->isOwner()) {
    seat_->animator->SetBool("DEAD", true);
    seat_->animator->SetLayerWeight(kDeathLayer, 1);
    if (Manager* manager = Manager::Instance(); manager != nullptr && manager->DeathAnim) {
      manager->DeathAnim->SetActive(true);
    }
    // Done before the camera is attached, because MoveToLayer walks all children and would move
    // the camera's object too.
    MoveToLayer(head, kOwnHeadLayer);
    Cameraa->SetParent(&head);
  }
}

void BodySplitter::spawnragdoll() {
  for (const Handle<Collider>& collider : colliders) {
    // Only the root's own capsule becomes a trigger; the limbs' colliders turn solid so that the
    // body can rest on things.
    collider->isTrigger =
        &collider->object() == &object() && std::holds_alternative<Collider::Capsule>(collider->shape);
  }
  for (const Handle<Rigidbody>& body : rbs) {
    // The root and the pelvis keep their settings, which leaves the limbs hanging from a fixed
    // point.
    if (&body->object() != &object() && body->object().name() != kPelvis) {
      body->isKinematic = false;
      body->useGravity = true;
    }
  }
  for (const Handle<Animator>& animator : animators) {
    // A running animator would go on posing the bones against the physics.
    animator->SetEnabled(false);
  }
  seat_->SetEnabled(false);
}

}  // namespace quibbet
