/*
 * Tests how the career's counters are saved in save.json and read back. Each test has a temporary
 * folder of its own, opens a career on it and changes the counters through the Add methods; most
 * write a record there first. Where the saved result matters, the first engine is closed and a
 * second one opened on the same folder, so that the values come from disk.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "game/frontend/progression/database_manager.h"
#include "support/test_engine.h"

namespace quibbet {
namespace {

using support::TempDir;
using support::TestEngine;

// The career belongs to the engine's world, so the reference must not be used after the engine is
// gone.
DatabaseManager& OpenCareer(TestEngine& engine) {
  DatabaseManager& career = engine.world().Create("DatabaseManager").Add<DatabaseManager>();
  engine.world().Wake();
  return career;
}

TEST(CareerTest, SurvivesARestartAndASecondCopy) {
  const TempDir data;
  {
    TestEngine engine({.dataDir = data.path()});
    DatabaseManager& career = OpenCareer(engine);
    career.AddWins();
    career.AddLooses();
    career.AddDice();
    // A second career in the same engine must leave the saved counts as they are.
    OpenCareer(engine);
  }
  TestEngine engine({.dataDir = data.path()});
  const DatabaseManager& career = OpenCareer(engine);
  // The win is worth 50 points, while the loss and the die add none; 950 is what is left up to
  // 1000.
  EXPECT_EQ(std::tuple(career.xp, career.Wins, career.Loses, career.Deck, career.Dice, career.needs),
            std::tuple(50, 1, 1, 0, 1, 950));
}

TEST(CareerTest, ARecordThatFailsToLoadIsNotOverwrittenWithZeros) {
  const TempDir data;
  // This is valid JSON, but WinCount is a text where a number belongs, so the record fails to
  // load.
  const std::string damaged = R"({"PlayerStats": {"Xp": 3900, "WinCount": "?"}})";
  WriteFileAtomically(data.path() / "save.json", damaged);
  TestEngine engine({.dataDir = data.path()});
  OpenCareer(engine).AddLooses();
  EXPECT_EQ(engine.errors.size(), 1u);
  // The old bytes must survive under this name even though AddLooses came after the failed load.
  EXPECT_EQ(ReadFile(data.path() / "save.json.unreadable-1"), damaged);
}

TEST(CareerTest, TheStoreServesAnyRecordAndTheCountersReadAsTheyStand) {
  const TempDir data;
  WriteFileAtomically(data.path() / "save.json",
                      R"({"PlayerStats": {"SteamName": null, "SteamID": 0, "WinCount": 3, "LoseCount": 5,)"
                      R"( "DiceCount": 2, "DeckCount": 4, "Xp": 1450}, "Motto": "Never fold", "Round": 7})");
  TestEngine engine({.dataDir = data.path()});
  DatabaseManager& career = OpenCareer(engine);
  EXPECT_EQ(career.RetrieveSpecificData<std::string>("Motto"), "Never fold");
  EXPECT_EQ(career.RetrieveSpecificData<int>("Round"), 7);
  EXPECT_EQ(career.RetrieveSpecificData<int>("Nothing here"), std::nullopt);
  EXPECT_EQ(career.RetrieveSpecificData<PlayerData>("PlayerStats")->DeckCount, 4);

  career.AddWins();
  engine.StepFrames();
  EXPECT_EQ(
      std::tuple(career.LEVEL(), career.XP(), career.WINS(), career.LOSES(), career.DECK(), career.DICE()),
      std::tuple(Levels::Trickster, 1500, 4, 5, 4, 2));
}

// An edited record may hold the largest counts there are: what a match adds to them leaves them there, and
// that is what is saved.
TEST(CareerTest, ACounterAtItsLargestStaysThere) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const TempDir data;
  // The braces are doubled for fmt. Xp starts 10 below the largest int, so the win's 50 points
  // would pass it by 40.
  WriteFileAtomically(data.path() / "save.json",
                      fmt::format(R"({{"PlayerStats": {{"SteamName": null, "SteamID": 0, "WinCount": {0},)"
                                  R"( "LoseCount": {0}, "DiceCount": {0}, "DeckCount": {0}, "Xp": {1}}}}})",
                                  kMost, kMost - 10));
  {
    TestEngine engine({.dataDir = data.path()});
    DatabaseManager& career = OpenCareer(engine);
    career.AddDeck();
    career.AddDice();
    career.AddWins();
    career.AddLooses();
  }
  TestEngine engine({.dataDir = data.path()});
  const std::optional<PlayerData> saved = OpenCareer(engine).RetrieveSpecificData<PlayerData>("PlayerStats");
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::tuple(saved->WinCount, saved->LoseCount, saved->DiceCount, saved->DeckCount, saved->Xp),
            std::tuple(kMost, kMost, kMost, kMost, kMost));
}

}  // namespace
}  // namespace quibbet
