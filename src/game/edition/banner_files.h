#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "game/prelude.h"

// Brings a banner's pictures from the web and from the disk without holding a frame up. Each routine gives
// its result through its last parameter, which is a local of the awaiting routine, and logs why when it has
// none.
namespace quibbet {

/// Whether this is a whole PNG, JPEG or GIF file that unpacks to no more than a banner may.
bool FitsBanner(std::string_view file);

/// The content of a picture file that fits a banner.
Routine FetchBannerFile(Engine& engine, std::string url, std::string& content);
/// The same from a cache. A file that is not there is no error.
Routine ReadBannerFile(std::filesystem::path file, std::string& content);

/// Such a content as a picture of plain pixels; none for an empty or a broken one.
Routine DecodeBanner(Engine& engine, std::string content, PictureRef& picture);

// Both write whole or not at all, and nothing when the path is empty.
Routine WriteBannerFile(std::filesystem::path file, std::string content);
/// `picture` is one of plain pixels.
Routine WriteBannerAsPng(Engine& engine, std::filesystem::path file, PictureRef picture);

}  // namespace quibbet
