#include "game/edition/load_image_mgr.h"

#include <md5.h>

#include "game/edition/banner_files.h"

namespace quibbet {

Routine LoadImageMgr::LoadImage(std::string url, std::function<void(PictureRef)> loadEnd) {
  if (imageDic.contains(url)) {
    loadEnd(imageDic.at(url));
    co_return;
  }
  std::string stored;
  PictureRef picture;
  co_await ReadBannerFile(FileOf(url), stored);
  co_await DecodeBanner(engine_, std::move(stored), picture);
  const bool onDisk = picture != nullptr;
  if (!onDisk) {
    co_await DownloadImage(url, picture);
  }
  if (!picture) {
    co_return;
  }
  loadEnd(picture);
  imageDic.emplace(url, picture);
  if (!onDisk) {
    co_await Save2LocalPath(url, picture);
  }
}

std::string LoadImageMgr::GetMD5(std::string_view msg) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const std::uint8_t*>(msg.data()), msg.size(), digits);
}

std::filesystem::path LoadImageMgr::FileOf(const std::string& url) const {
  const std::filesystem::path folder = GetLocalPath();
  return folder.empty() ? folder : folder / (GetMD5(url) + ".png");
}

Routine LoadImageMgr::DownloadImage(std::string url, PictureRef& picture) {
  std::string content;
  co_await FetchBannerFile(engine_, url, content);
  co_await DecodeBanner(engine_, std::move(content), picture);
}

Routine LoadImageMgr::Save2LocalPath(std::string url, PictureRef picture) {
  return WriteBannerAsPng(engine_, FileOf(url), std::move(picture));
}

}  // namespace quibbet
