#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded random source whose draws are the same with every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From `low` up to but excluding `high`; `low` when there is no such number.
  int Range(int low, int high);

  /// From `low` to `high`, both included.
  float Range(float low, float high);

  /// An index into `items`; 0 when there are none.
  int Index(const auto& items) { return Range(0, static_cast<int>(std::ssize(items))); }

  /// One of `items`, which must not be empty.
  const auto& Pick(const auto& items) { return items[Index(items)]; }

  /// Removes one of `items`, which must not be empty, and returns it.
  auto Take(auto& items) {
    const auto drawn = items.begin() + Index(items);
    auto item = *drawn;
    items.erase(drawn);
    return item;
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine
