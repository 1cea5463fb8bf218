#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace engine {

class Engine;

/// Typed records under text keys, in one JSON file that is rewritten whole. A record type has `to_json` and
/// `from_json`. A file that cannot be read is set aside, never overwritten, and the store starts empty.
class SaveFile {
 public:
  /// An empty path keeps the records in memory only.
  explicit SaveFile(std::filesystem::path file);
  /// "save.json" in the engine's data folder: `engine.Service<SaveFile>()`.
  explicit SaveFile(Engine& engine);

  bool KeyExists(const std::string& key) const { return records_.contains(key); }

  /// Throws StorageError when the file cannot be written; the old file is then whole.
  template <class T>
  void Save(const std::string& key, const T& record) {
    records_[key] = record;
    Write();
  }

  /// None when nothing is stored there. A value that is no T sets the file aside and throws StorageError.
  template <class T>
  std::optional<T> Load(const std::string& key) {
    const auto record = records_.find(key);
    if (record == records_.end() || record->is_null()) {
      return std::nullopt;
    }
    try {
      return record->template get<T>();
    } catch (const nlohmann::json::exception& error) {
      Abandon(error.what());
      throw StorageError("the record \"" + key + "\" is unreadable");
    }
  }

 private:
  friend class Preferences;

  void Write();
  void Abandon(const std::string& reason);

  std::filesystem::path file_;
  nlohmann::json records_ = nlohmann::json::object();
  bool unreadableInPlace_ = false;
};

}  // namespace engine
