#pragma once

#include <future>
#include <type_traits>

#include "engine/scene/routine.h"

namespace engine {

/// Work that is too slow for a frame, done on a thread of its own while a routine waits for it. The work must
/// not touch the engine or its log. It has to be short all the same: destroying the job waits for its end.
template <class Result>
class BackgroundJob {
 public:
  template <class Work>
  explicit BackgroundJob(Work work) : result_(std::async(std::launch::async, std::move(work))) {}

  Routine Finished() const {
    while (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      co_await NextFrame{};
    }
  }

  /// What the work returned, or its exception. Only once.
  Result Take() { return result_.get(); }

 private:
  std::future<Result> result_;
};

template <class Work>
BackgroundJob(Work) -> BackgroundJob<std::invoke_result_t<Work>>;

}  // namespace engine
