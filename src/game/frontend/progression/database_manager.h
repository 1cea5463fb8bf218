#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/storage/save_file.h"
#include "game/frontend/progression/levels.h"
#include "game/prelude.h"

namespace quibbet {

/// The career as it is stored.
struct PlayerData {
  std::optional<std::string> SteamName;
  std::uint64_t SteamID = 0;
  int WinCount = 0;
  int LoseCount = 0;
  int DiceCount = 0;
  int DeckCount = 0;
  int Xp = 50;
};

void to_json(nlohmann::json& json, const PlayerData& data);
void from_json(const nlohmann::json& json, PlayerData& data);

/// The local player's career. The first one to wake loads it and lives for the whole run; its counters are
/// the truth from then on. Failures of the save file are logged, and the game goes on.
class DatabaseManager : public Component {
 public:
  static DatabaseManager* instance() { return InstanceOf<DatabaseManager>().Get(); }

  int needs = 0;
  int xp = 0;
  int Wins = 0;
  int Loses = 0;
  int Deck = 0;  // matches at the card table
  int Dice = 0;  // matches at the dice table
  Levels Level = Levels::TruthTeller;

  Levels LEVEL() const { return Level; }
  int WINS() const { return Wins; }
  int LOSES() const { return Loses; }
  int DECK() const { return Deck; }
  int DICE() const { return Dice; }
  int XP() const { return xp; }

  // A win and a loss are saved at once; the match counts reach the file with the next save.
  void AddWins();
  void AddLooses();
  void AddDeck();
  void AddDice();

  void SaveDataUser() { SaveDataUserasync(); }
  /// Despite its name, the record is on disk when this returns.
  void SaveDataUserasync();
  void TryDatabase();
  void CreateUser();
  void CalculateNeeds();

  // These throw StorageError.
  void GetDataUser();
  void ForceSaveObjectData(const std::string& key, const PlayerData& value);
  /// Whatever is stored under the key, read as a T; none when nothing is.
  template <class T>
  std::optional<T> RetrieveSpecificData(const std::string& key) {
    return engine().Service<SaveFile>().Load<T>(key);
  }

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override { CalculateNeeds(); }
  void OnQuit() override;
};

}  // namespace quibbet
