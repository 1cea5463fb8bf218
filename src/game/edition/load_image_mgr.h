#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/render/picture.h"
#include "game/prelude.h"

namespace quibbet {

/// Loads the banner's still pictures by their web addresses, and keeps them: in memory for this run, and as
/// PNG files in the data folder for later ones. Nothing expires.
class LoadImageMgr {
 public:
  static LoadImageMgr& instance() { return Engine::Current().Service<LoadImageMgr>(); }

  explicit LoadImageMgr(Engine& engine) : engine_(engine) {}

  /// Hands `loadEnd` the picture from memory, else from its file, else from the web. When all three fail it
  /// is not called.
  Routine LoadImage(std::string url, std::function<void(PictureRef)> loadEnd);

  /// The MD5 digest in 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::string_view msg);
  /// The folder of the files, which is made with the first of them. Empty when there is no data folder.
  std::filesystem::path GetLocalPath() const { return engine_.DataPath("pics"); }

 private:
  std::filesystem::path FileOf(const std::string& url) const;
  Routine DownloadImage(std::string url, PictureRef& picture);
  Routine Save2LocalPath(std::string url, PictureRef picture);

  Engine& engine_;
  std::map<std::string, PictureRef> imageDic;
};

}  // namespace quibbet
