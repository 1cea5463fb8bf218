/*
 * Fits one seated puppet with what it needs to lose a hand or its head and to go limp.
 * AddBreakableBody first lays a ragdoll over the puppet's joints, then puts a BodySplitter on the
 * seat's root and fills its fields with skins, stumps, effects, sounds and templates. All of it is
 * prepared at rest: the bodies are kinematic, the effects hidden, the head camera switched off,
 * and the flying parts exist only as templates that are run later.
 */
#include "scenes/table/roulette_body.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/tables/roulette/add_power.h"
#include "game/tables/roulette/body_splitter.h"
#include "scenes/table/table.h"

namespace quibbet::scenes {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kAhead{0, 0, 1};

// From the head's joint.
constexpr Vec3 kSkullCentre{0, 0.13f, 0.02f};
constexpr Collider::Capsule kSkull{.radius = 0.15f, .length = 0.06f};

/// A piece of the ragdoll: a capsule from its joint to `end`, in the joint's space.
struct Limb {
  std::string_view joint;
  // Empty for the piece that hangs from nothing. Any other name must belong to an earlier row of
  // kLimbs, since its Rigidbody is fetched while this row is built.
  std::string_view hangsFrom;
  // Gives the capsule both its length and its direction, so it must not be zero: it gets
  // normalized.
  Vec3 end;
  float radius;
  float mass;
  float swingLimit;
};

// The legs are out of sight under the table, and stay with the pelvis.
constexpr Limb kLimbs[] = {
    {"Base HumanPelvis", "", {0, 0.02f, 0}, 0.1f, 8, 0},
    {"Spine", "Base HumanPelvis", {0, 0.14f, 0.02f}, 0.11f, 6, 25},
    {"Chest", "Spine", {0, 0.14f, 0.03f}, 0.12f, 6, 30},
    {"Head", "Chest", {0, 0.2f, 0.04f}, 0.12f, 3, 45},
    {"UpperArmL", "Chest", {0.115f, -0.24f, 0.07f}, 0.05f, 2, 70},
    {"UpperArmR", "Chest", {-0.115f, -0.24f, 0.07f}, 0.05f, 2, 70},
    {"ForearmL", "UpperArmL", {0, 0, 0.42f}, 0.045f, 2, 70},
    {"ForearmR", "UpperArmR", {0, 0, 0.42f}, 0.045f, 2, 70},
};

// The pieces start as kinematic triggers without gravity, so they follow the animated joints and
// push nothing until those flags are changed.
void AddRagdoll(const Object& puppet) {
  for (const Limb& limb : kLimbs) {
    Object& joint = puppet.Require(limb.joint);
    // The capsule is centred halfway to `end` and turned from upright onto it. A forearm with its
    // end at 0.42 ahead gets a length of 0.42 and a centre 0.21 ahead of the elbow.
    joint
        .Add<Collider>(Collider::Capsule{limb.radius, glm::length(limb.end)},
                       Pose{limb.end / 2.0f, Quat(kUp, glm::normalize(limb.end))})
        .isTrigger = true;
    auto& body = joint.Add<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.mass = limb.mass;
    body.angularDamping = 0.8f;
    body.swingLimit = limb.swingLimit;
    body.hangsFrom = limb.hangsFrom.empty() ? nullptr : puppet.Require(limb.hangsFrom).Get<Rigidbody>();
  }
}

// A single burst without a steady rate. It plays as soon as its object is switched on, which is
// how a hidden effect is set off.
ParticleSettings Splinters(Vec3 direction, int count) {
  constexpr Color kRawWood = Color::Hex(0xF0CF94);
  return {.picture = Art("textures/splinter.svg").picture,
          .playOnEnable = true,
          .burst = count,
          .lifetime = {0.5f, 0.9f},
          .speed = {0.7f, 2.2f},
          .direction = direction,
          .spread = 85,
          .box = Vec3(0.06f),
          .gravity = {0, -5, 0},
          .startSize = 0.09f,
          .endSize = 0.06f,
          .startColor = kRawWood,
          .endColor = kRawWood};
}

// `speed` is that of the fastest drops, and the slowest have a third of it: 1.2 at the wrist gives
// 0.4 to 1.2. After the burst of 30, a rate of 60 over 1.6 seconds adds about 96 more.
ParticleSettings RedPaint(Vec3 direction, float speed) {
  return {.picture = Art("textures/drop.svg").picture,
          .playOnEnable = true,
          .duration = 1.6f,
          .burst = 30,
          .rate = 60,
          .lifetime = {0.35f, 0.7f},
          .speed = {speed / 3, speed},
          .direction = direction,
          .spread = 32,
          .box = Vec3(0.03f),
          .gravity = {0, -5, 0},
          .startSize = 0.05f,
          .endSize = 0.025f,
          .startColor = Color::Hex(0xE02A22),
          .endColor = Color::Hex(0xA81612)};
}

// Returns the object and not the particle system, so that a caller can add further systems which
// start together with the first.
Object& AddEffect(Object& joint, std::string name, ParticleSettings settings) {
  return Hidden(joint.CreateChild(std::move(name))).Add<ParticleSystem>(std::move(settings)).object();
}

/// What is shot off at a joint.
struct LoosePart {
  Handle<Object> joint;
  Objects meshes;
  Collider::Shape shape;
  Vec3 centre;
  float towardsTable;  // metres a second, so that it lands where it is seen
};

// The part is the puppet's own meshes without their bones, which leaves them in the rest pose.
Template FlyingPart(const Seat& seat, const LoosePart& part) {
  constexpr float kMass = 3;  // the toss then tops out under the lamp
  // Worked out once, while the seat is built, and not at the moment of the shot. The lambda keeps
  // it by value but holds the seat's root by reference, so the root must outlive the template.
  const Vec3 restingAt = glm::inverse(seat.root.worldMatrix()) * Vec4(part.joint->worldPosition(), 1);
  return [part, restingAt, &seatRoot = seat.root](Object& root) {
    for (const Handle<Object>& mesh : part.meshes) {
      const MeshRenderer& original = *mesh->Get<MeshRenderer>();
      Object& copy = root.CreateChild(mesh->name());
      // The meshes are modelled from the seat's root. Shifting them back by the joint's resting
      // place puts the joint at the part's origin, which is also where the collider's centre is
      // measured from.
      copy.SetLocalPosition(-restingAt);
      copy.Add<MeshRenderer>(original.mesh(), nullptr).SetMaterials(original.materials());
    }
    root.Add<Collider>(part.shape, Pose{part.centre});
    auto& body = root.Add<Rigidbody>();
    body.mass = kMass;
    body.bounciness = 0.35f;
    body.angularDamping = 0.5f;
    body.maxAngularSpeed = 5;
    // Multiplying by the mass makes the impulse yield a plain speed: 0.55 × 3 on a mass of 3 is
    // 0.55 metres a second, whatever kMass is.
    body.AddImpulse(seatRoot.worldRotation() * kAhead * part.towardsTable * kMass);
    root.Add<AddPower>();
  };
}

// It waits under an object that is switched off, and so comes on when it moves to the head.
Object& AddHeadCamera(Object& root) {
  auto& camera = Hidden(root.CreateChild("Offstage")).CreateChild("HeadCamera").Add<Camera>();
  camera.priority = kFlyingHeadPriority;
  camera.fieldOfView = 65;
  // Every layer but one: the shifted bit is the head's own layer, and inverting the mask clears
  // just that bit.
  camera.layerMask = ~(1U << BodySplitter::kOwnHeadLayer);
  camera.object().SetLocalPosition(kSkullCentre);
  camera.object().SetLocalRotation(LookAlong(kAhead));
  return camera.object();
}

}  // namespace

void AddBreakableBody(const Seat& seat) {
  const Puppet& puppet = seat.puppet;
  AddRagdoll(*puppet.root);
  auto& splitter = seat.root.Add<BodySplitter>();

  splitter.TwoHandSkin = puppet.handMesh;
  splitter.OneHandSkin = puppet.wristStump;
  splitter.HandPos = puppet.leftHandJoint;
  splitter.HandPrefab = FlyingPart(
      seat,
      {puppet.leftHandJoint, {puppet.handMesh}, Collider::Box{{0.12f, 0.05f, 0.22f}}, {0, 0, 0.1f}, 0.55f});
  splitter.BlodHand = AddEffect(*puppet.leftHandJoint, "WristPaint", RedPaint(kAhead, 1.2f));
  // Shares the object of the wrist's paint, so one switch starts both. The neck has an object for
  // each instead.
  splitter.BlodHand->Add<ParticleSystem>(Splinters(kAhead, 20));
  splitter.scream = AddSeatSound(seat, AudioGroup::Dialogue);
  splitter.scream->clip = seat.voice.Line("scream");

  splitter.HeadSkin = puppet.headMesh;
  splitter.EyesSkin = puppet.eyesMesh;
  splitter.HeadlessNeck = puppet.neckStump;
  splitter.HeadPos = puppet.headJoint;
  // Headwear and eyes fly along with the head as further meshes of the same part, under one
  // collider.
  splitter.HeadPrefab = FlyingPart(seat, {puppet.headJoint,
                                          {puppet.headMesh, puppet.headwearMesh, puppet.eyesMesh},
                                          kSkull,
                                          kSkullCentre,
                                          0.7f});
  // The wound's effects hang from the neck and not from the head's joint, so they stay with the
  // body.
  Object& neck = puppet.root->Require("Neck");
  splitter.BlodHead = AddEffect(neck, "NeckPaint", RedPaint(kUp, 2));
  splitter.BlodHead2 = AddEffect(neck, "NeckSplinters", Splinters(kUp, 44));
  splitter.headsfx = AddSeatSound(seat);
  splitter.headsfx->clip = Sound("sfx/splinter");
  splitter.Cameraa = AddHeadCamera(seat.root);
}

}  // namespace quibbet::scenes
