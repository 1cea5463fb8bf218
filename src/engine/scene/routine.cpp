/*
 * Runs routines as tasks that share one RoutineWait with the routines they await. A wait records
 * which coroutine to resume and when; ResumeDue resumes those that are due. Ended tasks are only
 * marked, and stay in the list until Sweep.
 */
#include "engine/scene/routine.h"

#include <algorithm>

namespace engine {

Routine::promise_type::Transfer Routine::promise_type::await_transform(Routine&& inner) {
  promise_type& callee = inner.coroutine_.promise();
  // Sharing the wait lets the innermost routine put itself in `next`, so the scheduler resumes it
  // directly and not its callers.
  callee.wait = wait;
  callee.caller = Coroutine::from_promise(*this);
  return {{}, inner.coroutine_};
}

std::suspend_always Routine::promise_type::WaitUntil(double moment, bool real) {
  wait->next = Coroutine::from_promise(*this);
  wait->frame = wait->clock->frame();
  wait->until = moment;
  wait->real = real;
  return {};
}

struct Scheduler::Task {
  RoutineId id;
  const Component* owner;
  Routine routine;
  RoutineWait wait;
  bool ended = false;
};

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}
Scheduler::~Scheduler() = default;

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  const RoutineWait atOnce{.clock = &clock_, .next = routine.coroutine_};
  // Each task has its own allocation because promises point at its `wait`, and tasks_ may grow
  // while a routine runs.
  Task& task = *tasks_.emplace_back(
      std::make_unique<Task>(Task{RoutineId{++lastId_}, &owner, std::move(routine), atOnce}));
  // Must precede Resume, since the first wait is written through this pointer.
  task.routine.coroutine_.promise().wait = &task.wait;
  Resume(task);
  return task.id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks_) {
    task->ended |= task->id == id;
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) {
    task->ended |= task->owner == &owner;
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->ended; });
}

void Scheduler::ResumeDue() {
  // By index: a resumed routine may start others.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (Task& task = *tasks_[i]; !task.ended && IsDue(task.wait)) {
      Resume(task);
    }
  }
}

void Scheduler::Sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

bool Scheduler::IsDue(const RoutineWait& wait) const {
  // Without the slack, rounding would make a wait of a whole number of frames one frame longer.
  constexpr double kSlack = 1e-6;
  // The frame must have advanced even if the moment has passed, so a routine that waits again, or
  // one started during ResumeDue, is not resumed twice in a frame. With the slack, 0.9999999
  // satisfies a wait until 1.
  return clock_.frame() > wait.frame && (wait.real ? clock_.realNow() : clock_.now()) + kSlack >= wait.until;
}

void Scheduler::Resume(Task& task) {
  task.wait.next.resume();
  // Asks the outermost routine: an inner one that finishes does not end the task.
  task.ended |= task.routine.coroutine_.done();
}

}  // namespace engine
