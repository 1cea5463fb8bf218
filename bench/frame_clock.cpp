// Loaded into any program that presents its frames through SDL (LD_PRELOAD), this notes when each frame is
// presented, and writes one line of JSON to the file that QUIBBET_FRAME_CLOCK names:
//   firstFrameSeconds  from QUIBBET_LAUNCHED_AT (seconds since the epoch, as bash's $EPOCHREALTIME gives it)
//                      to the end of the first presentation
//   frameMs            the mean time between presentations, over QUIBBET_FRAMES of them (600) after
//                      QUIBBET_WARM_FRAMES (120) have gone by
//   longestFrameMs     the longest of those
//   peakMB             the most memory that the process has held until then
// The program goes on running.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <dlfcn.h>

namespace {

using Clock = std::chrono::system_clock;

long Setting(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::strtol(value, nullptr, 10) : otherwise;
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      return std::stod(line.substr(6)) / 1024;
    }
  }
  return 0;
}

double Seconds(Clock::time_point time) {
  return std::chrono::duration<double>(time.time_since_epoch()).count();
}

struct FrameClock {
  long presented = 0;
  double firstFrame = -1;
  Clock::time_point last;
  Clock::time_point measuredFrom;
  double longest = 0;
  bool written = false;

  void Presented() {
    const Clock::time_point now = Clock::now();
    const long warm = Setting("QUIBBET_WARM_FRAMES", 120);
    const long counted = Setting("QUIBBET_FRAMES", 600);
    if (++presented == 1) {
      const char* launched = std::getenv("QUIBBET_LAUNCHED_AT");
      firstFrame = launched != nullptr ? Seconds(now) - std::strtod(launched, nullptr) : -1;
    }
    if (presented == warm) {
      measuredFrom = now;
    } else if (presented > warm) {
      longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
    }
    last = now;
    if (presented == warm + counted && !written) {
      written = true;
      const double mean = std::chrono::duration<double, std::milli>(now - measuredFrom).count() / counted;
      if (const char* path = std::getenv("QUIBBET_FRAME_CLOCK"); path != nullptr) {
        std::ofstream(path) << R"({"firstFrameSeconds":)" << firstFrame << R"(,"frameMs":)" << mean
                            << R"(,"longestFrameMs":)" << longest << R"(,"peakMB":)" << PeakMegabytes()
                            << "}\n";
      }
    }
  }
};

FrameClock frameClock;

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
  using Swap = void (*)(void*);
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  frameClock.Presented();
}
