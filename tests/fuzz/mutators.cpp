/*
 * Changes an input in place and returns its new length. Seeded by the caller, each mutator either
 * defers to LLVMFuzzerMutate or makes its own change: new bytes before a script's kept tail, or
 * one swapped node in a JSON tree.
 */
#include "fuzz/mutators.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

// A FuzzedDataProvider takes its choices from the end of the input, so that is where a script starts.
std::size_t MutateScript(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  engine::Random random(seed);
  if (random.Range(0, 4) == 0) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  const int kept = random.Range(0, 2) * random.Range(0, static_cast<int>(size));
  const int length = random.Range(kept + 1, static_cast<int>(maxSize) + 1);
  // The move must precede the fill, which writes over the old bytes: with size 10, kept 4 and
  // length 20, bytes 6 to 9 go to 16 to 19, and 0 to 15 are new.
  std::memmove(data + length - kept, data + size - kept, kept);
  std::generate_n(data, length - kept, [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); });
  return length;
}

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  static const auto kAwkward = nlohmann::json::parse(R"([
    null, true, [], {}, 0, -1, 1, 7, 0.5, 2147483647, -2147483648, 4294967296, 3e38, -3e38, 1e300,
    "", " ", "0", "-1", "2147483647", "99999999999", "true", "T", "<color=#", "{}", "北京", "\u0000\n",
    "http://a/.gif", "http://a/../../b", "file:///a", "market://details?id="])");

  engine::Random random(seed);
  auto text = nlohmann::json::parse(data, data + size, nullptr, false);
  if (text.is_discarded() || random.Range(0, 2) == 0) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  nlohmann::json* part = &text;
  // Stops at a leaf, at an empty container, or by a chance of one in 16 at each level, so a whole
  // branch may be replaced too.
  while (part->is_structured() && !part->empty() && random.Range(0, 16) > 0) {
    part = &*std::next(part->begin(), random.Index(*part));
  }
  *part = random.Pick(kAwkward);
  return text.dump().copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace fuzz
