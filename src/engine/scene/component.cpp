/*
 * Keeps a component's hooks in step with its flags and its object's, and hands routines and
 * destruction on to the engine's scheduler and world. Refresh calls OnEnable or OnDisable only
 * when live_ changes, so it may be called repeatedly.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

namespace engine {

Component::Component() : engine_(Engine::Current()) {}

Clock& Component::clock() const {
  return engine_.clock();
}

Random& Component::random() const {
  return engine_.random();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ != enabled) {
    enabled_ = enabled;
    Refresh();
  }
}

void Component::Destroy() {
  engine_.world().doomedComponents_.emplace_back(this);
}

RoutineId Component::Start(Routine routine) {
  if (dying_ || !object_->activeInHierarchy()) {
    return {};
  }
  // Set before the routine's first part runs, since that part may switch the object off, and
  // StopRoutines would then skip it.
  hasRoutines_ = true;
  return engine_.scheduler().Start(*this, std::move(routine));
}

void Component::Stop(RoutineId id) {
  engine_.scheduler().Stop(id);
}

bool Component::IsRunning(RoutineId id) const {
  return engine_.scheduler().IsRunning(id);
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) {
    engine_.scheduler().StopAll(*this);
  }
}

void Component::Refresh() {
  // Asked again after waking, since OnAwake may switch the object off.
  const auto present = [this] { return built_ && !dying_ && object_->activeInHierarchy(); };
  if (present() && !std::exchange(awake_, true)) {
    OnAwake();
  }
  const bool live = present() && enabled_;
  // live_ changes before the hook runs, so a nested Refresh sees the new state and does not repeat
  // the hook.
  if (std::exchange(live_, live) == live) {
    return;
  }
  if (!live) {
    OnDisable();
    return;
  }
  if (!started_) {
    engine_.world().starting_.emplace_back(this);
  }
  OnEnable();
}

}  // namespace engine
