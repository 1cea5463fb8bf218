#include "engine/render/picture_file.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// Reads zeros once it has passed the end.
class Cursor {
 public:
  Cursor(std::string_view bytes, std::size_t start) : rest_(bytes) { Skip(start); }

  std::string_view rest() const { return rest_; }

  void Skip(std::size_t count) { rest_.remove_prefix(std::min(count, rest_.size())); }
  int Byte() {
    const int value = rest_.empty() ? 0 : static_cast<unsigned char>(rest_.front());
    Skip(1);
    return value;
  }
  int BigWord() {
    const int high = Byte();
    return high << 8 | Byte();
  }
  int LittleWord() {
    const int low = Byte();
    return low | Byte() << 8;
  }

 private:
  std::string_view rest_;
};

constexpr std::string_view kPngOpening = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::string_view kJpegOpening = "\xFF\xD8";
constexpr std::string_view kGifOpening = "GIF8";

std::optional<PictureExtent> MeasurePng(std::string_view file) {
  Cursor cursor(file, kPngOpening.size());
  // A side that needs more than sixteen bits counts as none.
  const auto side = [&cursor] {
    const int high = cursor.BigWord();
    const int low = cursor.BigWord();
    return high == 0 ? low : 0;
  };
  const PictureExtent extent{side(), side()};
  return Contains(cursor.rest(), "IEND") ? std::optional(extent) : std::nullopt;
}

std::optional<PictureExtent> MeasureJpeg(std::string_view file) {
  constexpr int kMarker = 0xFF;
  constexpr int kBaselineFrame = 0xC0;
  constexpr int kProgressiveFrame = 0xC2;
  Cursor cursor(file, kJpegOpening.size());
  while (cursor.Byte() == kMarker) {
    const int kind = cursor.Byte();
    const int length = cursor.BigWord();
    if (kind >= kBaselineFrame && kind <= kProgressiveFrame) {
      cursor.Skip(1);  // the precision
      const int height = cursor.BigWord();
      const PictureExtent extent{cursor.BigWord(), height};
      return Contains(cursor.rest(), "\xFF\xD9") ? std::optional(extent) : std::nullopt;
    }
    // Only tables, application data and comments are passed: behind any other marker a decoder might find a
    // frame that this walk does not.
    const bool table = kind == 0xC4 || kind == 0xDB || kind == 0xDD;
    const bool remark = (kind >= 0xE0 && kind <= 0xEF) || kind == 0xFE;
    if (length < 2 || !(table || remark)) {
      break;
    }
    cursor.Skip(length - 2);
  }
  return std::nullopt;
}

void SkipGifPalette(Cursor& cursor, int flags) {
  cursor.Skip((flags & 0x80) != 0 ? 6 << (flags & 7) : 0);
}

void SkipGifBlocks(Cursor& cursor) {
  while (const int length = cursor.Byte()) {
    cursor.Skip(length);
  }
}

std::optional<PictureExtent> MeasureGif(std::string_view file) {
  Cursor cursor(file, "GIF89a"sv.size());
  PictureExtent extent{cursor.LittleWord(), cursor.LittleWord(), 0};
  const int flags = cursor.Byte();
  cursor.Skip(2);  // the background and the aspect
  SkipGifPalette(cursor, flags);
  for (int kind = cursor.Byte(); kind != ';'; kind = cursor.Byte()) {
    if (kind == ',') {
      const int left = cursor.LittleWord();
      const int top = cursor.LittleWord();
      const int width = cursor.LittleWord();
      const int height = cursor.LittleWord();
      // Decoders disagree on a frame that has no pixels or does not lie on the screen: one reads no data for
      // it and may take that data for frames of its own, another frees what it never allocated.
      if (width == 0 || height == 0 || left + width > extent.width || top + height > extent.height) {
        return std::nullopt;
      }
      ++extent.frames;
      SkipGifPalette(cursor, cursor.Byte());
    } else if (kind != '!') {
      return std::nullopt;
    }
    cursor.Skip(1);  // a frame's code size, or an extension's label
    SkipGifBlocks(cursor);
  }
  return extent;
}

}  // namespace

std::optional<PictureExtent> MeasurePicture(std::string_view file) {
  const std::optional<PictureExtent> extent = file.starts_with(kPngOpening)    ? MeasurePng(file)
                                              : file.starts_with(kJpegOpening) ? MeasureJpeg(file)
                                              : file.starts_with(kGifOpening)  ? MeasureGif(file)
                                                                               : std::nullopt;
  return extent && std::min({extent->width, extent->height, extent->frames}) > 0 ? extent : std::nullopt;
}

}  // namespace engine
