/*
 * Simulates particles on demand. Play only notes the time and that a burst is due; Simulate then
 * moves the living particles, emits what has fallen due since the last call and removes the dead.
 * Emit gives each newcomer its age and runs Advance over it, so the spacing does not depend on how
 * often Simulate is called.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

Vec3 DirectionInCone(Random& random, Vec3 axis, float degrees) {
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
  // crowding them at its axis.
  const float along = random.Range(std::cos(glm::radians(degrees)), 1.0F);
  const float across = std::sqrt(std::max(0.0F, 1 - along * along));
  const float turn = random.Range(0.0F, kFullTurn);
  // The cone is built round +Z and then turned onto the axis, which must not be zero.
  return Quat(Vec3(0, 0, 1), glm::normalize(axis)) *
         Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

}  // namespace

void ParticleSystem::OnEnable() {
  Registered::OnEnable();
  // Emitters that are alike must not move in step.
  random_ = Random(clock().frame() * 1000 + Registry<ParticleSystem>::Of(engine()).all().size());
  if (settings.playOnEnable) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Registered::OnDisable();
  particles_.clear();
  emitting_ = false;
  burstDue_ = false;
}

void ParticleSystem::Play() {
  playedAt_ = clock().now();
  emitting_ = true;
  burstDue_ = true;
}

bool ParticleSystem::IsPlaying() const {
  return emitting_ && (settings.loop || clock().now() < playedAt_ + settings.duration);
}

std::span<const ParticleSystem::Particle> ParticleSystem::Simulate() {
  const double now = clock().now();
  // Comes before any emission, or the newcomers would be moved twice.
  for (Particle& particle : particles_) {
    Advance(particle, static_cast<float>(now - simulatedTo_));
  }
  if (std::exchange(burstDue_, false)) {
    for (int i = 0; i < settings.burst; ++i) {
      // The burst is as old as the time since Play, even if drawing starts later.
      Emit(static_cast<float>(now - playedAt_));
    }
  }
  // Whatever was born longer ago than the longest life is gone already.
  const double from = std::max({simulatedTo_, playedAt_, now - settings.lifetime.y});
  const double to = settings.loop ? now : std::min(now, playedAt_ + settings.duration);
  if (emitting_ && to > from) {
    // At 10 a second, 0.25 seconds owe 2.5 particles: they are born with ages 0.15 and 0.05, and
    // 0.5 is carried over. At rate 0 nothing becomes owed, so the division is not reached.
    for (owed_ += static_cast<float>(to - from) * settings.rate; owed_ >= 1; --owed_) {
      Emit(static_cast<float>(now - to) + (owed_ - 1) / settings.rate);
    }
  }
  simulatedTo_ = now;
  // Comes last, so that newcomers already past their life go too. The returned span holds until
  // the list next changes.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  return particles_;
}

void ParticleSystem::Emit(float age) {
  // Late births also use the present pose, not the one at their time of birth.
  const Pose pose = object().worldPose();
  const Vec3 offset{random_.Range(-0.5F, 0.5F), random_.Range(-0.5F, 0.5F), random_.Range(-0.5F, 0.5F)};
  const Vec3 direction = pose.rotation * DirectionInCone(random_, settings.direction, settings.spread);
  Particle particle{.position = pose.position + pose.rotation * (offset * settings.box),
                    .velocity = direction * random_.Range(settings.speed.x, settings.speed.y),
                    .age = 0,
                    .lifetime = random_.Range(settings.lifetime.x, settings.lifetime.y),
                    .angle = random_.Range(0.0F, kFullTurn)};
  Advance(particle, age);
  particles_.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
  const Vec3 velocity = (particle.velocity + settings.gravity * seconds) * std::exp(-settings.drag * seconds);
  // Moves by the mean of the old and new velocity. From rest under a gravity of -10, one second
  // without drag gives a speed of -10 and a fall of 5.
  particle.position += (particle.velocity + velocity) * (seconds / 2);
  particle.velocity = velocity;
  particle.age += seconds;
}

}  // namespace engine
