#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/scene/registry.h"

namespace engine {

/// What an emitter throws out, and how. Pairs are ranges to draw from, unless named start and end.
struct ParticleSettings {
  PictureRef picture{};  // none: a soft round spot
  bool additive = false;
  bool playOnEnable = false;
  bool loop = false;
  float duration = 1;  // seconds for which `rate` applies, unless it loops
  int burst = 0;       // particles at the moment of Play
  float rate = 0;      // particles a second
  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  Vec3 direction{0, 0, 1};  // in the object's space
  float spread = 20;        // degrees off `direction`, up to 180
  Vec3 box{0};              // the size of the volume in which they are born
  Vec3 gravity{0};          // in world space
  float drag = 0;           // the rate at which speed is lost, per second
  float startSize = 0.05F;
  float endSize = 0.05F;
  Color startColor{};
  Color endColor{1, 1, 1, 0};
  float fadeIn = 0;  // the share of its life over which a particle appears
};

/// An emitter of small pictures that face the camera and move in world space. Particles exist only where they
/// are drawn, and have a random source of their own, so they never affect the game.
class ParticleSystem : public Registered<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float angle;  // radians
  };

  explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  ParticleSettings settings;

  void Play();
  /// Emits no more; the particles that are out live on.
  void Stop() { emitting_ = false; }
  bool IsPlaying() const;

  /// Brings the particles up to the present, for drawing.
  std::span<const Particle> Simulate();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Emit(float age);
  void Advance(Particle& particle, float seconds) const;

  std::vector<Particle> particles_;
  Random random_{0};
  double playedAt_ = 0;
  double simulatedTo_ = 0;
  float owed_ = 0;  // the fraction of a particle that `rate` has not yet given
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace engine
