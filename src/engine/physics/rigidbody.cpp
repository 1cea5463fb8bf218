/*
 * Runs the 3D physics by keeping one Bullet body, a Proxy, for each live Collider. In the physics
 * phase a step drops outdated proxies, adds missing ones, ties joints, feeds in poses, impulses
 * and torques, advances Bullet and records the resulting poses. The animate phase then blends the
 * last two poses into the scene objects. Obstacles and kinematic bodies pass their pose from
 * object to Bullet, moving bodies from Bullet to object. Joints hold references to two bodies, so
 * they must go before either body does.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr float kGravity = 9.81F;
constexpr int kSubsteps = 2;  // small, fast things would sink into what they land on
constexpr float kFriction = 0.8F;
constexpr float kRollingFriction = 0.02F;

btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

btTransform ToBullet(const Pose& pose) {
  const Quat q = glm::normalize(pose.rotation);
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
  const btVector3& p = transform.getOrigin();
  const btQuaternion q = transform.getRotation();
  // The quaternion takes w first here, while Bullet's own constructor takes it last.
  return {{p.x(), p.y(), p.z()}, {q.w(), q.x(), q.y(), q.z()}};
}

struct MakeShape {
  using Result = std::unique_ptr<btCollisionShape>;

  // Bullet takes half extents for boxes and cylinders, but the full distance between cap centres
  // for a capsule.
  Result operator()(Collider::Box box) const {
    return std::make_unique<btBoxShape>(ToBullet(box.size / 2.0F));
  }
  Result operator()(Collider::Capsule capsule) const {
    return std::make_unique<btCapsuleShape>(capsule.radius, capsule.length);
  }
  Result operator()(Collider::Cylinder cylinder) const {
    return std::make_unique<btCylinderShape>(
        btVector3(cylinder.radius, cylinder.height / 2, cylinder.radius));
  }
};

bool Moves(const Rigidbody* body) {
  return body != nullptr && body->live() && !body->isKinematic;
}

// The dynamics world keeps pointers to the other members, so it is declared last: built after them
// and destroyed before them.
struct BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

/// A collider's stand-in in Bullet's world. It is made anew when the collider starts or stops moving.
class Proxy {
 public:
  // The initialisers rely on the order of the fields: Describe() reads collider_, owner_, moves_
  // and shape_, so body_ must come after them.
  Proxy(btDynamicsWorld& world, Collider& collider)
      : world_(world),
        collider_(collider),
        owner_(collider.object().Get<Rigidbody>()),
        moves_(Moves(owner_.Get())),
        shape_(std::visit(MakeShape{}, collider.shape)),
        body_(Describe()),
        before_(collider.object().worldPose()),
        after_(before_) {
    world_.addRigidBody(&body_);
    if (moves_) {
      // Bullet puts resting bodies to sleep, and an impulse alone does not wake them.
      body_.setActivationState(DISABLE_DEACTIVATION);
    }
  }
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;
  ~Proxy() {
    // This removes only the joint that the proxy itself hangs by. Joints of others that are
    // anchored here must be untied before it is destroyed.
    Untie();
    world_.removeRigidBody(&body_);
  }

  const Collider* collider() const { return collider_.Get(); }
  Rigidbody* owner() const { return owner_.Get(); }
  // Once this is false, collider_ is set, and so is owner_ when moves_ is true. The step relies on
  // that after DropOutdated().
  bool Outdated() const { return !collider_ || !collider_->live() || moves_ != Moves(owner()); }

  /// The body that this one should hang from, and does not yet.
  const Rigidbody* MissingAnchor() const { return moves_ && !joint_ ? owner_->hangsFrom.Get() : nullptr; }

  // The pivot is the hanging object's origin, not its centre of mass. Both bodies get the same
  // world frame in their own space, so the joint starts with no swing or twist, whatever the pose.
  void TieTo(Proxy& anchor) {
    const btTransform pivot = ToBullet(after_);
    joint_ = std::make_unique<btConeTwistConstraint>(body_, anchor.body_,
                                                     body_.getWorldTransform().inverseTimes(pivot),
                                                     anchor.body_.getWorldTransform().inverseTimes(pivot));
    const float limit = glm::radians(owner_->swingLimit);
    joint_->setLimit(limit, limit, limit);
    world_.addConstraint(joint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    anchor_ = &anchor;
  }

  void Untie() {
    if (joint_) {
      world_.removeConstraint(joint_.get());
      joint_.reset();
      anchor_ = nullptr;
    }
  }

  // With the joint gone, MissingAnchor() asks for the anchor again, and AddMissing() can tie to
  // its new proxy in the same step.
  void UntieFromOutdated() {
    if (anchor_ != nullptr && anchor_->Outdated()) {
      Untie();
    }
  }

  void BeginStep(Vec3 impulse, Vec3 torque) {
    constexpr int kPassable = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Only this one flag is replaced, so a change of isTrigger counts from the next step and
    // Bullet's static flag survives.
    body_.setCollisionFlags((body_.getCollisionFlags() & ~kPassable) |
                            (collider_->isTrigger ? kPassable : 0));
    if (!moves_) {
      body_.setWorldTransform(CentreInWorld());
      return;
    }
    // Adding a body to the world gives it the world's default gravity, so its own is set here,
    // before each step.
    body_.setGravity({0, owner_->useGravity ? -kGravity : 0, 0});
    body_.applyCentralImpulse(ToBullet(impulse));
    // Bullet clears forces after every stepSimulation call, so a plain torque would act in the
    // first substep only. As an impulse over the whole step it lasts through both.
    body_.applyTorqueImpulse(ToBullet(torque * Clock::kPhysicsStep));
    if (const float spin = body_.getAngularVelocity().length(); spin > owner_->maxAngularSpeed) {
      // At a spin of 14 with a limit of 7 the velocity is halved, and its axis stays.
      body_.setAngularVelocity(body_.getAngularVelocity() * (owner_->maxAngularSpeed / spin));
    }
  }

  void EndStep() {
    before_ = after_;
    // Bullet tracks the shape's centre, so the offset is taken off again: with the centre 1 above
    // the origin, a body at height 3 puts the object at 2.
    after_ = FromBullet(body_.getWorldTransform() * ToBullet(collider_->centre).inverse());
  }

  /// Puts the object that far along the way that it went in the last step.
  void Show(float progress) const {
    // Proxies are dropped only in a physics step, so the collider may have gone or the body turned
    // kinematic since. From height 2 to 1.6, a progress of 0.25 shows 1.9.
    if (moves_ && !Outdated()) {
      collider_->object().SetWorldPose({glm::mix(before_.position, after_.position, progress),
                                        glm::slerp(before_.rotation, after_.rotation, progress)});
    }
  }

 private:
  btTransform CentreInWorld() const {
    return ToBullet(collider_->object().worldPose()) * ToBullet(collider_->centre);
  }

  btRigidBody::btRigidBodyConstructionInfo Describe() const {
    // A mass of 0 makes the body static in Bullet; it then moves only when BeginStep() places it.
    btRigidBody::btRigidBodyConstructionInfo info(moves_ ? owner_->mass : 0, nullptr, shape_.get());
    info.m_startWorldTransform = CentreInWorld();
    info.m_friction = kFriction;
    info.m_restitution = 1;  // those of two bodies are multiplied, which leaves it to the one that moves
    if (moves_) {
      shape_->calculateLocalInertia(owner_->mass, info.m_localInertia);
      info.m_restitution = owner_->bounciness;
      info.m_angularDamping = owner_->angularDamping;
      info.m_rollingFriction = info.m_spinningFriction = kRollingFriction;
    }
    return info;
  }

  btDynamicsWorld& world_;
  Handle<Collider> collider_;
  Handle<Rigidbody> owner_;
  bool moves_;
  std::unique_ptr<btCollisionShape> shape_;
  btRigidBody body_;
  std::unique_ptr<btConeTwistConstraint> joint_;
  // Set exactly while joint_ is.
  const Proxy* anchor_ = nullptr;
  Pose before_;
  Pose after_;
};

}  // namespace

/// Mirrors the live colliders in a Bullet world, which exists only while something moves.
class Simulation3D {
 public:
  explicit Simulation3D(Engine& engine) : engine_(engine) {
    engine.On(Phase::Physics, [this] { Step(); });
    engine.On(Phase::Animate, [this] {
      for (const auto& proxy : proxies_) {
        proxy->Show(engine_.physicsProgress());
      }
    });
  }
  ~Simulation3D() { Close(); }

 private:
  void Step() {
    if (std::ranges::none_of(Registry<Rigidbody>::Of(engine_).all(), Moves)) {
      Close();
      return;
    }
    if (!world_) {
      world_ = std::make_unique<BulletWorld>();
    }
    DropOutdated();
    AddMissing();
    for (const auto& proxy : proxies_) {
      Rigidbody* body = proxy->owner();
      // Taking the sums and zeroing them makes each push act in one step only.
      proxy->BeginStep(body != nullptr ? std::exchange(body->impulse_, Vec3(0)) : Vec3(0),
                       body != nullptr ? std::exchange(body->torque_, Vec3(0)) : Vec3(0));
    }
    for (int substep = 0; substep < kSubsteps; ++substep) {
      // With maxSubSteps at 0 Bullet advances by exactly the time given, instead of cutting it
      // into fixed steps of its own.
      world_->dynamics.stepSimulation(Clock::kPhysicsStep / kSubsteps, /*maxSubSteps=*/0);
    }
    for (const auto& proxy : proxies_) {
      proxy->EndStep();
    }
  }

  void DropOutdated() {
    // All joints to outdated anchors go first, because the erasure below destroys the proxies that
    // anchor_ points to.
    for (const auto& proxy : proxies_) {
      proxy->UntieFromOutdated();
    }
    std::erase_if(proxies_, [](const auto& proxy) { return proxy->Outdated(); });
  }

  void AddMissing() {
    for (Collider* collider : Registry<Collider>::Of(engine_).all()) {
      if (std::ranges::find(proxies_, collider, &Proxy::collider) == proxies_.end()) {
        proxies_.push_back(std::make_unique<Proxy>(world_->dynamics, *collider));
      }
    }
    // A second pass, so that an anchor is found wherever it stands in the list. One without a
    // proxy yet is looked for again in the next step.
    for (const auto& proxy : proxies_) {
      if (const Rigidbody* wanted = proxy->MissingAnchor()) {
        if (const auto anchor = std::ranges::find(proxies_, wanted, &Proxy::owner);
            anchor != proxies_.end()) {
          proxy->TieTo(**anchor);
        }
      }
    }
  }

  void Close() {
    // Every joint goes before any body, and the proxies before the world, which their destructors
    // still use.
    for (const auto& proxy : proxies_) {
      proxy->Untie();
    }
    proxies_.clear();
    world_.reset();
  }

  Engine& engine_;
  std::unique_ptr<BulletWorld> world_;
  std::vector<std::unique_ptr<Proxy>> proxies_;
};

void Rigidbody::OnEnable() {
  Registered::OnEnable();
  // The result is not needed: the service's constructor hooks the simulation into the engine's
  // phases.
  engine().Service<Simulation3D>();
}

}  // namespace engine
