#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace engine {

/// What a picture file says of itself.
struct PictureExtent {
  int width = 0;
  int height = 0;
  int frames = 1;

  bool operator==(const PictureExtent&) const = default;
};

/// Tells, without decoding it, how much an untrusted PNG, JPEG or GIF file would unpack to. None for any
/// other content, for a file that is cut short, and for a GIF frame that is empty or leaves the screen.
std::optional<PictureExtent> MeasurePicture(std::string_view file);

/// Reads and writes still pictures: `engine.Service<PictureCodec>()`. Both functions are safe from any
/// thread, and give none when they fail, as they always do until the platform attaches its own.
struct PictureCodec {
  std::function<std::optional<Pixels>(const Picture&)> decode = [](const Picture&) { return std::nullopt; };
  std::function<std::optional<std::string>(const Pixels&)> encodePng = [](const Pixels&) {
    return std::nullopt;
  };
};

}  // namespace engine
