/*
 * Finds the game's files under one root and keeps a single shared copy of each loaded or built
 * value. Storage failures are turned into AssetError.
 */
#include "engine/storage/assets.h"

#include "engine/storage/files.h"

namespace engine {

TextAsset TextAsset::Load(const std::filesystem::path& file) {
  try {
    return {ReadFile(file)};
  } catch (const StorageError& error) {
    throw AssetError(error.what());
  }
}

std::shared_ptr<AssetLibrary> AssetLibrary::BesideProgram() {
  // Follows the running executable, not the working directory: /opt/game/bin/play leads to
  // /opt/game/share/quibbet.
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return std::make_shared<AssetLibrary>(bin.parent_path() / "share" / "quibbet");
}

std::filesystem::path AssetLibrary::Locate(std::string_view name) const {
  std::filesystem::path file = root_ / name;
  if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
    throw AssetError("missing asset " + file.string());
  }
  return file;
}

AssetLibrary::Entry AssetLibrary::Cached(std::size_t type, std::string_view key,
                                         const std::function<Entry()>& make) {
  // Held while the value is made, so a second thread asking for it waits instead of making
  // another.
  const std::scoped_lock lock(mutex_);
  // The type is part of the key, which lets Make cast the untyped entry back. Map references
  // survive insertions by a nested load, and if making throws, the entry stays empty and the next
  // request tries again.
  Entry& entry = cache_[{type, std::string(key)}];
  if (!entry) {
    entry = make();
  }
  return entry;
}

}  // namespace engine
