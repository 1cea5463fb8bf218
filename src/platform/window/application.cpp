#include "platform/window/application.h"

#include <algorithm>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/anim/animator.h"
#include "platform/render/picture_decoder.h"
#include "platform/window/desktop.h"

namespace platform {
namespace {

using Duration = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

// After a longer stall the game goes on from where it was, and nobody's turn has run out meanwhile.
constexpr Duration kLongestFrame{0.25};
constexpr int kMinimizedFrameRate = 30;

// Blocks from this size up get pages of their own, which go back to the system when they are freed. Left to
// itself the allocator raises that size after each large block is freed, and serves the next ones from its
// heap: a picture, a sound's buffers or a batch of vertices leaves a hole there, which the small things made
// meanwhile pin for good, so the heap grew from match to match. Below this size the time spent on fresh
// pages begins to show in the frame. And each of the software rasteriser's many threads would get a heap of
// its own, each with its own free pages; two heaps cost no measurable time and 5 MB less. It must be set
// before the window starts those threads.
const WindowOptions& TuneTheAllocator(const WindowOptions& options) {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 128 << 10;
  constexpr int kHeaps = 2;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
  mallopt(M_ARENA_MAX, kHeaps);
#endif
  return options;
}

// The scene that has gone leaves free pages all through the heap, which the allocator would keep for ever. By
// the end of the new scene's first frame, what drew the old one has been freed too.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Application::Application(const WindowOptions& options, engine::EngineConfig config)
    : window_(TuneTheAllocator(options)), engine_(std::move(config)) {
  canvas_.Attach(engine_);
  AttachDesktop(engine_.Service<engine::Host>());
  AttachPictureCodecs(engine_);
  web_.Attach(engine_);
  screen_.suppliesFrameTimings = true;
  engine_.scenes().activeChanged.Add([this](const std::string&) { sceneChanged_ = true; });
}

void Application::Run() {
  Time::time_point previous = Time::now();
  Time::time_point due = previous;
  while (!engine_.quitRequested()) {
    const Time::time_point now = Time::now();
    RunFrame(std::min<Duration>(now - std::exchange(previous, now), kLongestFrame).count());

    if (const int rate = window_.minimized() ? kMinimizedFrameRate : screen_.targetFrameRate; rate > 0) {
      // Counted from when the frame was due, so that oversleeping does not lower the rate.
      due = std::max(due + std::chrono::duration_cast<Time::duration>(Duration(1.0 / rate)), Time::now());
      std::this_thread::sleep_until(due);
    }
  }
}

void Application::RunFrame(double seconds) {
  const Time::time_point start = Time::now();
  events_.Pump();
  engine_.Step(seconds);
  audio_.Update();
  window_.Obey(screen_);
  if (window_.minimized()) {
    return;
  }

  const Time::time_point stepped = Time::now();
  Draw();
  const Time::time_point submitted = Time::now();
  window_.Present();
  // Presenting waits for a device that has fallen behind, so this is its time whenever that matters.
  screen_.RecordFrameTiming(
      {.cpu = Milliseconds(submitted - start).count(), .gpu = Milliseconds(Time::now() - stepped).count()});
}

engine::Pixels Application::Capture() {
  Draw();
  return window_.ReadPixels();
}

void Application::Draw() {
  engine::ApplyPoses(engine_);
  scene_.Render();
  canvas_.Draw(engine_);
  textures_.EndFrame();
  if (std::exchange(sceneChanged_, false)) {
    GiveBackFreedMemory();
  }
}

}  // namespace platform
