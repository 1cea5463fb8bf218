#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace platform {

/// One picture of a GIF file as it is shown: its frame drawn over what the frames before it left.
struct GifFrame {
  engine::Pixels pixels;
  int milliseconds = 0;  // how long it is shown; 0 where the file does not say
};

/// Whether the content is for the GIF decoder below, and for no other.
bool IsGif(std::string_view file);

/// The first `most` pictures of a GIF file, each as large as the file's screen. None when the file is broken,
/// when its measure (picture_file.h) refuses it or saw less of it than the decoder finds, and when decoding
/// it would take more memory than that measure allows: made for files from anywhere.
std::optional<std::vector<GifFrame>> DecodeGif(std::string_view file,
                                               int most = std::numeric_limits<int>::max());

}  // namespace platform
