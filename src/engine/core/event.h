#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// A list of listeners. They may be added and removed while the event is being raised.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as the event exists.
  void Add(Listener listener) { entries_.push_back({nextId_++, std::nullopt, std::move(listener)}); }

  /// Listens until `owner`, an object or component, is destroyed or removed.
  void Add(const Referable& owner, Listener listener) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.Orphaned(); });
    entries_.push_back({nextId_++, Owner(owner), std::move(listener)});
  }

  void Remove(const Referable& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == Owner(owner); });
  }

  /// Calls the listeners in the order they were added; those added meanwhile wait for the next time.
  void operator()(Args... args) const {
    const int end = nextId_;
    for (int id = 0;; ++id) {
      const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
      if (entry == entries_.end() || entry->id >= end) {
        return;
      }
      id = entry->id;
      if (!entry->Orphaned()) {
        const Listener listener = entry->listener;  // it may remove itself
        listener(args...);
      }
    }
  }

 private:
  using Owner = Handle<const Referable>;

  struct Entry {
    int id;
    std::optional<Owner> owner;
    Listener listener;

    bool Orphaned() const { return owner && !*owner; }
  };

  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace engine
