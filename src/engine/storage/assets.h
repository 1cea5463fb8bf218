#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/type_index.h"

namespace engine {

/// A file, node or clip that the game needs is missing or broken. The message names it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A text file's content.
struct TextAsset {
  std::string text;

  static TextAsset Load(const std::filesystem::path& file);
};

/// The game's read-only files, each loaded once. Engines on several threads may share one library.
class AssetLibrary {
 public:
  explicit AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

  /// The folder share/quibbet beside the running program's bin folder.
  static std::shared_ptr<AssetLibrary> BesideProgram();

  /// The full path of an asset. Throws AssetError when there is no such file.
  std::filesystem::path Locate(std::string_view name) const;

  /// The asset as `T::Load(path)` reads it, which returns a T or throws AssetError.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view name) {
    return Make<T>(name, [&] { return T::Load(Locate(name)); });
  }

  /// A value that is built by code, once for each key, and shared like a loaded one.
  template <class T>
  std::shared_ptr<const T> Make(std::string_view key, const std::function<T()>& make) {
    return std::static_pointer_cast<const T>(
        Cached(TypeIndex<T>(), key, [&] { return std::make_shared<const T>(make()); }));
  }

 private:
  using Entry = std::shared_ptr<const void>;

  Entry Cached(std::size_t type, std::string_view key, const std::function<Entry()>& make);

  std::filesystem::path root_;
  std::recursive_mutex mutex_;  // making one asset may load another
  std::map<std::pair<std::size_t, std::string>, Entry> cache_;
};

}  // namespace engine
