#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Rows of RGBA bytes with straight alpha, the top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

/// An immutable image: PNG, JPEG, SVG or GIF, or plain pixels. Only the platform decodes it, when it is first
/// needed for drawing.
class Picture {
 public:
  /// The content of an image file.
  struct Encoded {
    std::string bytes;
  };
  using Source = std::variant<std::filesystem::path, Encoded, Pixels>;

  explicit Picture(Source source) : source_(std::move(source)) {}

  static Picture Load(const std::filesystem::path& file) { return Picture(file); }
  static PictureRef FromBytes(std::string bytes) {
    return std::make_shared<const Picture>(Encoded{std::move(bytes)});
  }
  static PictureRef FromPixels(Pixels pixels) { return std::make_shared<const Picture>(std::move(pixels)); }

  const Source& source() const { return source_; }

 private:
  Source source_;
};

}  // namespace engine
