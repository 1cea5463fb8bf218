#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

/// Generation counters with stable addresses. A slot's count rises whenever its tenant goes.
class SlotPool {
 public:
  std::uint32_t& Acquire();
  void Release(std::uint32_t& slot);

 private:
  std::deque<std::uint32_t> slots_;
  std::vector<std::uint32_t*> free_;
};

/// What a Handle can refer to: objects and components.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  /// Takes a slot of the current engine.
  Referable();
  ~Referable() { pool_.Release(slot_); }

 private:
  template <class T>
  friend class Handle;

  SlotPool& pool_;
  std::uint32_t& slot_;
};

/// A reference that reads as none once its target is destroyed. It must not be read after its engine is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target) : target_(target) {
    if (target != nullptr) {
      slot_ = &static_cast<const Referable*>(target)->slot_;
      generation_ = *slot_;
    }
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return slot_ != nullptr && *slot_ == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    assert(Get() != nullptr);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// Handles whose targets are gone equal each other and none.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  const std::uint32_t* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
