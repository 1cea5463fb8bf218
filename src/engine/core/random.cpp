/*
 * Advances one 64-bit state per draw and maps the mixed result onto a range.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

// SplitMix64: neighbouring seeds give unrelated streams, which soak runs rely on.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Range(int low, int high) {
  if (high <= low) {
    return low;
  }
  // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, too large
  // for an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
  // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
  constexpr std::uint32_t kSteps = (1 << 24) - 1;
  return std::lerp(low, high, static_cast<float>(Next() & kSteps) / kSteps);
}

}  // namespace engine
