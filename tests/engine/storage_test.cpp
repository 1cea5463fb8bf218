/*
 * Checks that preferences and saves survive restarts, damaged files, a full disk and competing
 * writers, and that text is cut and trimmed by whole characters. Each storage test works in its
 * own temporary folder. Several reopen the same path with a new object, so what they read comes
 * from the file and not from memory.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::TempDir;
using support::TestEngine;

TEST(PreferencesTest, SurviveAnOrderlyExitAndReadAsTheDefaultUnderAnotherType) {
  const TempDir data;
  // The temporary engine is destroyed at the end of this statement, which is the orderly exit: the
  // preferences must be on disk before the next engine opens the folder.
  TestEngine({.dataDir = data.path()}).preferences().SetString("name", "Зоя 张");

  TestEngine engine({.dataDir = data.path()});
  EXPECT_EQ(engine.preferences().GetString("name"), "Зоя 张");
  EXPECT_EQ(engine.preferences().GetInt("name", 5), 5);
}

TEST(PreferencesTest, ANumberReadsOnlyAsATypeThatHoldsIt) {
  const TempDir data;
  const std::filesystem::path file = data.path() / "preferences.json";
  // 3000000000 is above the largest int, 2147483647, but a float holds it exactly. 1e300 is beyond
  // both types, so both reads give the default. The word "7" is text and is not converted to a
  // number.
  WriteFileAtomically(file, R"({"whole": 7, "half": 2.5, "past": 3000000000, "huge": 1e300, "word": "7"})");
  const Preferences preferences(file);
  const struct {
    std::string_view key;
    int asInt;
    float asFloat;
  } cases[] = {
      {"whole", 7, 7},   {"half", -1, 2.5},  // a fraction is no whole number
      {"past", -1, 3e9}, {"huge", -1, -1},   // beyond what the type holds
      {"word", -1, -1},  {"missing", -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(preferences.GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(preferences.GetFloat(c.key, -1), c.asFloat) << c.key;
  }
  EXPECT_EQ(preferences.GetString("whole", "none"), "none");
}

TEST(SaveFileTest, AnUnreadableFileIsKeptAndNeverOverwritten) {
  const TempDir data;
  const std::filesystem::path file = data.path() / "save.json";
  int copies = 0;
  for (const std::string& garbage :
       {std::string(), std::string("{\"wins\": 1"), std::string("[1]"), std::string("{\"wins\": \"many\"}"),
        std::string(100'000, '['),
        // well formed, but nested too deeply to copy or write
        "{\"wins\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
    WriteFileAtomically(file, garbage);
    // A new engine for each text makes the save file be read afresh from disk.
    TestEngine engine({.dataDir = data.path()});
    SaveFile& saves = engine.Service<SaveFile>();
    try {
      EXPECT_EQ(saves.Load<int>("wins"), std::nullopt);
    } catch (const StorageError&) {  // a well-formed file with a value of another type
    }
    saves.Save("wins", 0);
    // The bad file is set aside under the next free number, counted from 1, before the new save
    // takes its place. Its bytes must be unchanged, even when it was empty.
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), ++copies)), garbage);
  }
}

TEST(SaveFileTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
  const TempDir data;
  const TestEngine engine;
  SaveFile saves(data.path() / "save.json");
  saves.Save("wins", 3);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Eight bytes are too few for {"wins":4}, which needs ten, so the write fails partway. Only the
  // soft limit is lowered, which lets the process raise it again afterwards.
  const rlimit tiny{8, usual.rlim_max};
  // By default this signal ends the process. When it is ignored, the write returns an error
  // instead, which can become a StorageError.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(saves.Save("wins", 4), StorageError);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(SaveFile(data.path() / "save.json").Load<int>("wins"), 3);
  // One entry means that the failed write left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

// Writers take turns under one temporary name, whether threads of one game or two copies of it (the lock is
// the open file's, not the process's), so none fails for another and the file is always one writer's whole.
TEST(SaveFileTest, WritersInOneFolderTakeTurns) {
  const TempDir data;
  const std::filesystem::path file = data.path() / "save.json";
  constexpr std::size_t kSize = 64 << 10;
  std::atomic<int> failures = 0;
  {
    // The threads join when this vector goes out of scope, so the checks after the block see every
    // write finished.
    std::vector<std::jthread> writers;
    for (const char mark : {'a', 'b', 'c', 'd'}) {
      writers.emplace_back([&, mark] {
        for (int i = 0; i < 50; ++i) {
          try {
            WriteFileAtomically(file, std::string(kSize, mark));
          } catch (const StorageError&) {
            // Caught inside the thread, because an exception that left it would end the whole
            // program.
            ++failures;
          }
        }
      });
    }
  }
  EXPECT_EQ(failures, 0);
  const std::string last = ReadFile(file);
  // Each writer fills its text with one letter, so a mix of two writers would differ from a run of
  // the first letter.
  EXPECT_EQ(last, std::string(kSize, last.front()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

TEST(TextTest, CharactersAreNeverSplit) {
  EXPECT_EQ(FirstCharacters("a张😀b", 3), "a张😀");
  // A byte that is not valid UTF-8 counts as one character and is kept as it is.
  EXPECT_EQ(FirstCharacters("\xFF\xFFxyz", 3), "\xFF\xFFx");
  EXPECT_EQ(ToLower("İЯ𐐀"), "iя𐐨");
  EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
}

}  // namespace
}  // namespace engine
