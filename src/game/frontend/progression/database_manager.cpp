/*
 * Loads the local player's career, counts results and writes everything back as one record. The
 * first instance to wake registers itself, reads the record or creates one, and derives the level
 * from the experience; each update derives it again. Storage errors are caught in TryDatabase and
 * SaveDataUserasync, so code that reports a win or a loss does not see them.
 */
#include "game/frontend/progression/database_manager.h"

#include <limits>

namespace quibbet {
namespace {

constexpr const char* kRecordKey = "PlayerStats";
constexpr int kXpForWin = 50;

// An edited save file can hold any number, so counters stop at the top instead of overflowing.
void Raise(int& counter, int amount) {
  // With the counter at 2147483640 and an amount of 50, the minimum is 2147483597 and the sum
  // 2147483647. The amount must not be negative, or the subtraction would overflow.
  counter = std::min(counter, std::numeric_limits<int>::max() - amount) + amount;
}

// Narrowed from an integer only: converting a huge real number would be undefined.
template <class T>
T Whole(const nlohmann::json& record, const char* field) {
  const nlohmann::json& value = record.at(field);
  // For a real number or a string get_ref throws, where get would convert the real one. The cast
  // between integers wraps: 4294967297 read as an int becomes 1.
  return value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                    : static_cast<T>(value.get_ref<const std::int64_t&>());
}

}  // namespace

void to_json(nlohmann::json& json, const PlayerData& data) {
  json = {{"SteamName", data.SteamName ? nlohmann::json(*data.SteamName) : nlohmann::json()},
          {"SteamID", data.SteamID},
          {"WinCount", data.WinCount},
          {"LoseCount", data.LoseCount},
          {"DiceCount", data.DiceCount},
          {"DeckCount", data.DeckCount},
          {"Xp", data.Xp}};
}

void from_json(const nlohmann::json& json, PlayerData& data) {
  // Null stands for no name, as to_json writes it. A field that is absent altogether makes `at`
  // throw, so a record needs all seven.
  if (const nlohmann::json& name = json.at("SteamName"); !name.is_null()) {
    data.SteamName = name.get<std::string>();
  }
  data.SteamID = Whole<std::uint64_t>(json, "SteamID");
  data.WinCount = Whole<int>(json, "WinCount");
  data.LoseCount = Whole<int>(json, "LoseCount");
  data.DiceCount = Whole<int>(json, "DiceCount");
  data.DeckCount = Whole<int>(json, "DeckCount");
  data.Xp = Whole<int>(json, "Xp");
}

void DatabaseManager::OnAwake() {
  // A later copy leaves before it registers or loads, so it cannot displace the running counters.
  if (instance() != nullptr) {
    object().Destroy();
    return;
  }
  InstanceOf<DatabaseManager>() = this;
  TryDatabase();
  CalculateNeeds();
}

void DatabaseManager::OnStart() {
  if (instance() == this) {
    object().MakePersistent();
  }
}

void DatabaseManager::OnQuit() {
  if (instance() == this) {  // a copy that is about to go has loaded nothing
    SaveDataUser();
  }
}

void DatabaseManager::AddWins() {
  // Both counters rise before the save, so one write holds them. Level and needs follow at the
  // next update.
  Raise(xp, kXpForWin);
  Raise(Wins, 1);
  SaveDataUser();
}

void DatabaseManager::AddLooses() {
  Raise(Loses, 1);
  SaveDataUser();
}

void DatabaseManager::AddDeck() {
  Raise(Deck, 1);
}

void DatabaseManager::AddDice() {
  Raise(Dice, 1);
}

void DatabaseManager::SaveDataUserasync() {
  try {
    // SteamName and SteamID are not passed, so they are written as none and 0 whatever the record
    // held.
    ForceSaveObjectData(
        kRecordKey, {.WinCount = Wins, .LoseCount = Loses, .DiceCount = Dice, .DeckCount = Deck, .Xp = xp});
  } catch (const StorageError& error) {
    LogError("The career was not saved: {}", error.what());
  }
}

void DatabaseManager::TryDatabase() {
  try {
    GetDataUser();
  } catch (const StorageError& error) {
    LogError("The career was not loaded: {}", error.what());
  }
}

void DatabaseManager::GetDataUser() {
  const std::optional<PlayerData> data = RetrieveSpecificData<PlayerData>(kRecordKey);
  // No data means that nothing is stored yet. A failed load throws before this test, and so does
  // not lead to CreateUser.
  if (!data) {
    CreateUser();
    return;
  }
  xp = data->Xp;
  Wins = data->WinCount;
  Loses = data->LoseCount;
  Deck = data->DeckCount;
  Dice = data->DiceCount;
}

void DatabaseManager::CreateUser() {
  // Zeroed explicitly: a default PlayerData would start with 50 experience.
  xp = Wins = Loses = Deck = Dice = 0;
  SaveDataUser();
}

void DatabaseManager::ForceSaveObjectData(const std::string& key, const PlayerData& value) {
  engine().Service<SaveFile>().Save(key, value);
}

void DatabaseManager::CalculateNeeds() {
  // An experience of 1200 gives Rookie, with 300 needed to reach 1500.
  const LevelProgress progress = ProgressAt(xp);
  Level = progress.level;
  needs = progress.needs;
}

}  // namespace quibbet
