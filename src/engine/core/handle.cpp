/*
 * Recycles counter slots: a release raises the count, so older handles read as none even after the
 * slot has a new tenant.
 */
#include "engine/core/handle.h"

#include "engine/engine.h"

namespace engine {

std::uint32_t& SlotPool::Acquire() {
  if (free_.empty()) {
    return slots_.emplace_back(0);
  }
  std::uint32_t& slot = *free_.back();
  free_.pop_back();
  return slot;
}

void SlotPool::Release(std::uint32_t& slot) {
  ++slot;
  free_.push_back(&slot);
}

Referable::Referable() : pool_(Engine::Current().slots()), slot_(pool_.Acquire()) {}

}  // namespace engine
