/*
 * Simulates upright boxes in one Box2D world, in metres, and shows them in canvas units. Enabling
 * a body creates its Box2D counterpart from the object's local position; from then on positions
 * flow only the other way, so Show() overwrites a live object's position, kinematic or not.
 * Contacts are collected during the world's step and raised after it, when handlers may change the
 * world.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float kGravity = 9.81F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) {
  return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
  return {v.x, v.y};
}

b2BodyType TypeFor(bool kinematic) {
  return kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

/// The Box2D world of an engine that has had a Rigidbody2D.
class Simulation2D : private b2ContactListener {
 public:
  explicit Simulation2D(Engine& engine) : engine_(engine) {
    world.SetContactListener(this);
    engine.On(Phase::Physics, [this] { Step(); });
    engine.On(Phase::Animate, [this] { Show(); });
  }

  b2World world{{0, -kGravity}};

 private:
  std::span<Rigidbody2D* const> bodies() const { return Registry<Rigidbody2D>::Of(engine_).all(); }

  // The world is locked during its step, so listeners hear of a contact afterwards.
  void BeginContact(b2Contact* contact) override {
    for (Rigidbody2D* body : bodies()) {
      if (body->body_ == contact->GetFixtureA()->GetBody() ||
          body->body_ == contact->GetFixtureB()->GetBody()) {
        // Both bodies of a contact are noted, and one that begins two contacts in a step is noted
        // twice.
        touched_.emplace_back(body);
      }
    }
  }

  void Step() {
    for (Rigidbody2D* body : bodies()) {
      body->before_ = FromBox2D(body->body_->GetPosition());
    }
    world.Step(Clock::kPhysicsStep, kVelocityIterations, kPositionIterations);
    // Handles, because an earlier handler may have destroyed a body that is still in the list.
    for (const Handle<Rigidbody2D>& body : std::exchange(touched_, {})) {
      if (body) {
        body->contact();
      }
    }
  }

  void Show() const {
    for (const Rigidbody2D* body : bodies()) {
      const Vec2 at =
          glm::mix(body->before_, FromBox2D(body->body_->GetPosition()), engine_.physicsProgress());
      body->object().SetLocalPosition({at * Rigidbody2D::kUnitsPerMetre, 0});
    }
  }

  Engine& engine_;
  std::vector<Handle<Rigidbody2D>> touched_;
};

void Rigidbody2D::SetKinematic(bool kinematic) {
  // Kept even while there is no Box2D body, for OnEnable() to use.
  kinematic_ = kinematic;
  if (body_ != nullptr) {
    body_->SetType(TypeFor(kinematic));
  }
}

Vec2 Rigidbody2D::velocity() const {
  return body_ != nullptr ? FromBox2D(body_->GetLinearVelocity()) : Vec2(0);
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (body_ != nullptr) {
    body_->SetLinearVelocity(ToBox2D(velocity));
  }
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (body_ != nullptr) {
    // A sleeping body would ignore the force unless woken.
    body_->ApplyForceToCenter(ToBox2D(force), /*wake=*/true);
  }
}

void Rigidbody2D::OnEnable() {
  Registered::OnEnable();
  // Also gives Show() a start point before the first step: 250 units become 2.5 metres.
  before_ = Vec2(object().localPosition()) / kUnitsPerMetre;
  b2BodyDef definition;
  definition.type = TypeFor(kinematic_);
  definition.position = ToBox2D(before_);
  definition.fixedRotation = true;
  body_ = engine().Service<Simulation2D>().world.CreateBody(&definition);

  const Vec2 metres = size_ / kUnitsPerMetre;
  b2PolygonShape box;
  box.SetAsBox(metres.x / 2, metres.y / 2);
  // Density is one over the area, so the mass is 1: a box of 200 by 100 units covers 2 square
  // metres at 0.5. Neither side may be 0. Box2D by default applies the larger restitution of two
  // touching fixtures.
  body_->CreateFixture(&box, /*density=*/1 / (metres.x * metres.y))->SetRestitution(bounciness_);
}

void Rigidbody2D::OnDisable() {
  // Step() and Show() use body_ unchecked, so it may be null only while this is not registered.
  engine().Service<Simulation2D>().world.DestroyBody(std::exchange(body_, nullptr));
  Registered::OnDisable();
}

}  // namespace engine
