#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

namespace detail {
inline std::atomic<std::size_t> nextTypeIndex = 0;
}  // namespace detail

/// A small number that is unique to `T` within this run, for tables keyed by type.
template <class T>
std::size_t TypeIndex() {
  static const std::size_t index = detail::nextTypeIndex++;
  return index;
}

}  // namespace engine
