/*
 * Returns a copy of the last registered light's settings, or the defaults without one.
 */
#include "engine/render/lighting.h"

namespace engine {

LightSettings Lighting::InForce(Engine& engine) {
  const std::span<Lighting* const> all = Registry<Lighting>::Of(engine).all();
  if (all.empty()) {
    return {};
  }
  return *all.back();
}

}  // namespace engine
