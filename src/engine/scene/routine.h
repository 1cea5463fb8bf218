#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"

namespace engine {

class Component;

// What a routine can wait for. Every wait lasts until the next frame at least.
struct Seconds {
  double length;
};
struct RealSeconds {
  double length;
};
struct NextFrame {};

/// Where a started routine stands: the innermost coroutine, and the moment at which it goes on.
struct RoutineWait {
  const Clock* clock = nullptr;
  std::coroutine_handle<> next;
  std::uint64_t frame = 0;
  double until = 0;
  bool real = false;
};

/// A timed sequence: a coroutine that does nothing until a component starts it or another routine awaits it.
/// It must take its parameters by value, and must not be a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) {
      coroutine_.destroy();
    }
  }

 private:
  friend class Scheduler;
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

struct Routine::promise_type {
  /// Suspends, and goes on with another coroutine.
  struct Transfer : std::suspend_always {
    std::coroutine_handle<> to;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return to; }
  };

  RoutineWait* wait = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  Transfer final_suspend() noexcept { return {{}, caller}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Seconds s) { return WaitUntil(wait->clock->now() + s.length, false); }
  std::suspend_always await_transform(RealSeconds s) {
    return WaitUntil(wait->clock->realNow() + s.length, true);
  }
  std::suspend_always await_transform(NextFrame) { return WaitUntil(0, true); }
  Transfer await_transform(Routine&& inner);

 private:
  std::suspend_always WaitUntil(double moment, bool real);
};

/// Names a started routine, so that it can be stopped. The default names none.
enum class RoutineId : std::uint64_t {};

/// Resumes the started routines when they are due, in the order they were started.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;

  void ResumeDue();
  /// Frees the routines that have ended. None may be executing.
  void Sweep();

 private:
  struct Task;

  bool IsDue(const RoutineWait& wait) const;
  static void Resume(Task& task);

  const Clock& clock_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
