// Plays whole matches, one after another, through the real window and renderer, and tells for each how long
// its frames took and how much memory the process held. The autopilot plays the human as in the simulator,
// and frames are 1/60 s of game time. Each line of output is one match:
//   entryFrameMs    the frame in which the table scene was loaded
//   framesOver50Ms  of those drawn after it
//   longestFrames   the five longest of them, each [milliseconds, seconds into the match]
//   busiestFrames   the five that kept this thread busiest, [milliseconds of its processor time, seconds]:
//                   unlike the time on the clock, that does not grow when other programs take the processor
//   residentMB      the memory held at the match's end, once the lobby has drawn a frame
//   peakMB          the most ever held
//   allocatedMB     of what is held, what the program and its libraries have allocated and not freed
//   heapMB          what the allocator's heaps span, freed blocks within them included
//   settledMB       the memory held a minute into the match, when the table has long been drawn

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "bench/table_game.h"
#include "game/session/scene_names.h"

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

// In megabytes: the resident size now, and the most that it has been.
struct Memory {
  double resident = 0;
  double peak = 0;
  double allocated = 0;
  double heap = 0;
};

Memory ReadMemory() {
  std::ifstream status("/proc/self/status");
  Memory memory;
  for (std::string line; std::getline(status, line);) {
    const auto field = [&](std::string_view name) {
      return line.starts_with(name) ? std::stod(line.substr(name.size())) / 1024 : -1;
    };
    if (const double kb = field("VmRSS:"); kb >= 0) {
      memory.resident = kb;
    } else if (const double peak = field("VmHWM:"); peak >= 0) {
      memory.peak = peak;
    }
  }
  const struct mallinfo2 heap = mallinfo2();
  memory.allocated = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
  memory.heap = static_cast<double>(heap.arena) / (1024 * 1024);
  return memory;
}

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  std::string table = "cards";
  int matches = 1;
  int drawEvery = 1;
  std::uint64_t seed = 1;
  CLI::App commandLine("Plays matches through the real window, and measures their frames and memory.",
                       "quibbet-bench-matches");
  commandLine.option_defaults()->always_capture_default();
  commandLine.add_option("--table", table, "The table to play")->check(CLI::IsMember({"cards", "dice"}));
  commandLine.add_option("--matches", matches, "How many, in one run")->check(CLI::Range(1, 10'000));
  commandLine
      .add_option("--draw-every", drawEvery, "Draw only every so many steps; the others are stepped alone")
      ->check(CLI::Range(1, 1000));
  commandLine.add_option("--seed", seed, "The game's and the autopilot's");
  CLI11_PARSE(commandLine, argc, argv);

  TableGame game(table == "dice" ? GameMode::QuibbetsDice : GameMode::QuibbetsDeck, PlayerStyle::Random,
                 seed);
  quibbet::Engine& engine = game.engine();
  bool atTable = false;
  int played = 0;
  long step = 0;
  long frames = 0;
  double total = 0;
  double entry = 0;
  int slow = 0;
  // The longest frames at the table, after the one that loaded it, with their seconds into the match.
  std::vector<std::pair<double, double>> longest;
  std::vector<std::pair<double, double>> busiest;
  double matchStart = 0;
  double settled = 0;
  const Clock::time_point begin = Clock::now();
  while (played < matches && !engine.quitRequested()) {  // a signal to end asks the engine to quit
    const bool drawn = ++step % drawEvery == 0;
    const Clock::time_point start = Clock::now();
    const double startBusy = ThreadMilliseconds();
    if (drawn) {
      game.RunFrame();
    } else {
      game.pilot().Act(kFrame);
      engine.Step(kFrame);
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double busy = ThreadMilliseconds() - startBusy;

    const bool nowAtTable = engine.scenes().active() == quibbet::kTableScene;
    if (nowAtTable && !atTable) {
      matchStart = engine.clock().now();
      frames = slow = 0;
      total = 0;
      entry = milliseconds;
      longest.clear();
      busiest.clear();
      settled = 0;
    } else if (nowAtTable && drawn) {
      constexpr double kSettled = 60;
      if (settled == 0 && engine.clock().now() - matchStart >= kSettled) {
        settled = ReadMemory().resident;
      }
      constexpr double kHitch = 50;
      constexpr std::size_t kListed = 5;
      ++frames;
      total += milliseconds;
      slow += milliseconds > kHitch ? 1 : 0;
      for (auto [list, value] : {std::pair(&longest, milliseconds), std::pair(&busiest, busy)}) {
        list->emplace_back(value, engine.clock().now() - matchStart);
        std::ranges::sort(*list, std::greater());
        list->resize(std::min(list->size(), kListed));
      }
    }
    if (atTable && engine.scenes().active() == quibbet::kLobbyScene) {
      ++played;
      const double seconds = engine.clock().now() - matchStart;
      // The game draws every frame, and gives back what the table freed once the lobby's first one is drawn.
      if (!drawn) {
        game.RunFrame();
      }
      const Memory memory = ReadMemory();
      const auto listed = [](const std::vector<std::pair<double, double>>& frames) {
        std::vector<std::string> items;
        for (const auto& [ms, second] : frames) {
          items.push_back(fmt::format("[{:.1f},{:.1f}]", ms, second));
        }
        return fmt::to_string(fmt::join(items, ","));
      };
      std::cout
          << fmt::format(
                 R"({{"match":{},"gameSeconds":{:.1f},"frames":{},"meanFrameMs":{:.2f},"entryFrameMs":{:.1f},)"
                 R"("framesOver50Ms":{},"longestFrames":[{}],"busiestFrames":[{}],"residentMB":{:.1f},"peakMB":{:.1f},)"
                 R"("allocatedMB":{:.1f},"heapMB":{:.1f},"settledMB":{:.1f},"wallSeconds":{:.1f}}})",
                 played, seconds, frames, frames > 0 ? total / frames : 0, entry, slow, listed(longest),
                 listed(busiest), memory.resident, memory.peak, memory.allocated, memory.heap, settled,
                 std::chrono::duration<double>(Clock::now() - begin).count())
          << std::endl;
    }
    atTable = nowAtTable;
  }
  return 0;
}
