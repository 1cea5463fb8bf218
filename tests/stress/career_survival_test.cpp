/*
 * Checks that the saved career outlives a game killed in the middle of a save and a disk that has
 * filled up. The games run in child processes and report over a line to the test; a later launch
 * on the same folder shows what was really kept. The folder lasts for a whole test, so each launch
 * goes on from the record the one before it left.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "game/frontend/progression/database_manager.h"
#include "stress/child_process.h"
#include "stress/seed.h"
#include "support/test_engine.h"

namespace stress {
namespace {

using namespace quibbet;
namespace fs = std::filesystem;

/// One run of the game, as far as the career goes.
struct Launch : support::TestEngine {
  explicit Launch(const fs::path& dataDir) : TestEngine({.dataDir = dataDir}) {}

  // The engine is the base class and so is complete before this member, which needs its world.
  DatabaseManager& career = *world()
                                 .Instantiate("Career", [](Object& root) { root.Add<DatabaseManager>(); })
                                 .Get<DatabaseManager>();
};

auto CountFiles(const fs::path& folder) {
  return std::distance(fs::directory_iterator(folder), {});
}

TEST(CareerSurvivalTest, AKillDuringASaveLeavesTheOldRecordOrTheNew) {
  const support::TempDir folder;
  Random random(Seed());
  int cutShort = 0;
  for (int kill = 0; kill < 200; ++kill) {
    ChildProcess game([&](Line parent) {
      // Never ends by itself. A number is sent only after AddWins has returned, so a win that was
      // heard has been saved.
      for (Launch launch(folder.path());;) {
        launch.career.AddWins();
        parent.Say(std::to_string(launch.career.Wins));
      }
    });
    // Waits for the first finished save, so there is a record before the kill.
    std::string saved = game.line().Hear().value();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 2000)));
    ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL);
    // Texts sent before the kill are still in the line. Hear gives none after the last of them,
    // and that last one counts.
    while (const auto later = game.line().Hear()) {
      saved = *later;
    }
    // A second file is what a save leaves when cut short. It has to be counted before the next
    // launch adds to the folder or tidies it.
    cutShort += CountFiles(folder.path()) > 1 ? 1 : 0;

    const Launch next(folder.path());
    ASSERT_THAT(next.warnings, testing::IsEmpty());
    // If 7 was heard, the record may hold 7, or 8 when the kill came after the save but before the
    // message.
    ASSERT_THAT(next.career.Wins - std::stoi(saved), testing::AnyOf(0, 1));
    ASSERT_EQ(next.career.xp, 50 * next.career.Wins);
  }
  RecordProperty("cut_short", cutShort);
  EXPECT_EQ(CountFiles(folder.path()), 1) << "unfinished files pile up";
}

/// Takes all room for files in a folder away from this process, and gives it back. With the right to mount,
/// the folder is a small disk of its own that really fills up; without, files are limited in size.
class SmallDisk {
 public:
  // The steps depend on each other: a mount namespace of its own, then private mounts so that
  // nothing spreads to the rest of the system, then the disk. The first failure leaves mounted_
  // false. Meant for a child process, since namespace and limits stay with the process.
  explicit SmallDisk(const fs::path& folder)
      : filler_(folder / "filler"),
        mounted_(unshare(CLONE_NEWNS) == 0 &&
                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 mount("small", folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
    // Writing past the size limit raises this signal, which would end the process; ignored, the
    // write just fails.
    std::signal(SIGXFSZ, SIG_IGN);
  }

  // One MiB is far more than the 64k disk holds, so the write stops when no room is left.
  void Fill() { mounted_ ? void(std::ofstream(filler_) << std::string(1 << 20, 'x')) : Limit(20); }
  void Clear() { mounted_ ? void(fs::remove(filler_)) : Limit(RLIM_INFINITY); }

 private:
  static void Limit(rlim_t bytes) {
    // Only the soft limit goes down. The hard one stays up, so that Clear may raise the soft one
    // again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  fs::path filler_;
  bool mounted_;
};

TEST(CareerSurvivalTest, AFullDiskKeepsTheOldRecordUntilThereIsRoomForTheNew) {
  const support::TempDir folder;
  ChildProcess game([&](Line parent) {
    SmallDisk disk(folder.path());
    Launch(folder.path()).career.AddWins();
    disk.Fill();
    Launch(folder.path()).career.AddWins();  // lost: there is no room until the game has ended
    {
      // Starts from 1 win, as the second was lost, and makes it 2. The disk is cleared while this
      // launch still lives, so the save that failed can be made up for by the time it ends.
      Launch launch(folder.path());
      parent.Say(fmt::format("{} wins", launch.career.Wins));
      launch.career.AddWins();
      parent.Say(launch.Logged("The career was not saved") ? "told" : "silent");
      disk.Clear();
    }
    parent.Say(fmt::format("{} wins", Launch(folder.path()).career.Wins));
    parent.Say(fmt::format("{} files", CountFiles(folder.path())));
  });
  for (const char* expected : {"1 wins", "told", "2 wins", "1 files"}) {
    EXPECT_EQ(game.line().Hear(), expected);
  }
}

}  // namespace
}  // namespace stress
