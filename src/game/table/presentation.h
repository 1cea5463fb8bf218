#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

// Small things that all tables do to what they show.
namespace quibbet {

using Objects = std::vector<Handle<Object>>;

inline void SetAllActive(const Objects& objects, bool active) {
  for (const Handle<Object>& object : objects) {
    object->SetActive(active);
  }
}

/// Switches on the first `count` objects, and off the rest.
inline void ShowFirst(const Objects& objects, int count) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    objects[i]->SetActive(i < count);
  }
}

/// The panel that a text or picture lies on: its object's parent.
template <class T>
Object& PanelOf(const Handle<T>& element) {
  return *element->object().parent();
}

/// A countdown cut towards zero, as text. The number may have come over the wire, and be anything.
inline std::string WholeSeconds(float seconds) {
  return std::to_string(std::abs(seconds) < 1e6f ? static_cast<int>(seconds) : 0);
}

/// The entry at an index that came over the wire; none, with a log line, when there is no such entry.
template <class T>
const T* CheckedEntry(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(list)) {
    LogWarning("Dropped: there is no {} {}.", what, index);
    return nullptr;
  }
  return &list[index];
}

}  // namespace quibbet
