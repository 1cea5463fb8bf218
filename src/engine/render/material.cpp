/*
 * Reads and writes a material's named numbers, with a fallback for those not set.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetFloat(std::string_view property, float value) {
  // The map's transparent comparison finds a string_view without building a string.
  if (const auto found = floats.find(property); found != floats.end()) {
    found->second = value;
  } else {
    floats.emplace(property, value);
  }
}

float Material::GetFloat(std::string_view property, float fallback) const {
  const auto found = floats.find(property);
  return found == floats.end() ? fallback : found->second;
}

}  // namespace engine
