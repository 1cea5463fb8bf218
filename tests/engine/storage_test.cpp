#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/text.h"
#include "engine/storage/save_file.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::TempDir;
using support::TestEngine;

TEST(PreferencesTest, SurviveAnOrderlyExitAndReadAsTheDefaultUnderAnotherType) {
  const TempDir data;
  TestEngine({.dataDir = data.path()}).preferences().SetString("name", "Зоя 张");

  TestEngine engine({.dataDir = data.path()});
  EXPECT_EQ(engine.preferences().GetString("name"), "Зоя 张");
  EXPECT_EQ(engine.preferences().GetInt("name", 5), 5);
}

TEST(SaveFileTest, AnUnreadableFileIsKeptAndNeverOverwritten) {
  const TempDir data;
  const std::filesystem::path file = data.path() / "save.json";
  int copies = 0;
  for (const std::string& garbage : {std::string(), std::string("{\"wins\": 1"), std::string("[1]"),
                                     std::string("{\"wins\": \"many\"}"), std::string(100'000, '[')}) {
    WriteFileAtomically(file, garbage);
    TestEngine engine({.dataDir = data.path()});
    SaveFile& saves = engine.Service<SaveFile>();
    try {
      EXPECT_EQ(saves.Load<int>("wins"), std::nullopt);
    } catch (const StorageError&) {  // a well-formed file with a value of another type
    }
    saves.Save("wins", 0);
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
  const rlimit tiny{8, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(saves.Save("wins", 4), StorageError);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(SaveFile(data.path() / "save.json").Load<int>("wins"), 3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

TEST(TextTest, CharactersAreNeverSplit) {
  EXPECT_EQ(FirstCharacters("a张😀b", 3), "a张😀");
  EXPECT_EQ(FirstCharacters("\xFF\xFFxyz", 3), "\xFF\xFFx");
  EXPECT_EQ(ToLower("İЯ𐐀"), "iя𐐨");
  EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
}

}  // namespace
}  // namespace engine
