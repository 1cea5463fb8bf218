#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Engine;
class Object;
class Random;

/// A piece of behaviour on an object, made with Object::Add.
///
/// A component sleeps until the scene or template that holds it is built, so that its fields can be assigned
/// first. It then wakes as soon as its object is active. `object()` is not available in the constructor.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Engine& engine() const { return engine_; }
  Clock& clock() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Awake, enabled and on an active object: between OnEnable and OnDisable.
  bool live() const { return live_; }

  /// Removes this component from its object at the end of the frame.
  void Destroy();

  /// Runs the routine at once, up to its first wait. It ends early when this component is destroyed or its
  /// object is switched off, and does not run at all on an object that is off. Disabling does not stop it.
  RoutineId Start(Routine routine);
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id) const;

 protected:
  Component();

  /// Once, when the object is first active; also for a disabled component.
  virtual void OnAwake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. Everything destroyed along with it is still there.
  virtual void OnDestroy() {}
  /// The application is about to end in an orderly way.
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;

  enum Tick : std::uint8_t { kPhysicsTick, kUpdateTick, kLateTick, kTickCount };

  // A component that does not override one of these is struck off its list, and costs nothing from then on.
  virtual void OnPhysicsStep() { ticks_[kPhysicsTick] = false; }
  virtual void OnUpdate() { ticks_[kUpdateTick] = false; }
  virtual void OnLateUpdate() { ticks_[kLateTick] = false; }

  // Calls the hooks that bring this component in line with its flags and its object's.
  void Refresh();
  void StopRoutines();

  Engine& engine_;
  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;  // creation order
  bool ticks_[kTickCount] = {true, true, true};
  bool enabled_ = true;
  bool built_ = false;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
};

}  // namespace engine
