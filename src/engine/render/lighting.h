#pragma once

#include "engine/scene/registry.h"

namespace engine {

/// The light on every material that is not unlit. The live one that was enabled last applies; without any,
/// these defaults do, which suit the tavern's table.
struct LightSettings {
  Vec3 keyPosition{0, 2.05F, 0};  // in world space
  Color keyColor = Color::Hex(0xFFD9A8);
  float keyIntensity = 1;
  float keyRange = 3.5F;  // the distance at which the key light has fallen to a half
  Color ambient = Color::Hex(0x4A4448);
  Color rim = Color::Hex(0x3F7F9C);
};

/// Puts a scene's light in force.
class Lighting : public Registered<Lighting>, public LightSettings {
 public:
  static LightSettings InForce(Engine& engine);
};

}  // namespace engine
