#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SaveFile;

/// Small settings by key. A key that is missing, or holds another type, reads as the given default.
/// Changes reach the disk with Save, and when the engine shuts down.
class Preferences {
 public:
  /// An empty path keeps the settings in memory only.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// A failure is logged and leaves the old file whole.
  void Save();

 private:
  std::unique_ptr<SaveFile> store_;
  bool changed_ = false;
};

}  // namespace engine
