#include "platform/render/gif_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <gif_lib.h>

#include "engine/render/picture_file.h"

namespace platform {
namespace {

using engine::PictureExtent;

// What becomes of a frame once it has been shown, before the next is drawn. Going back to the background
// leaves its rectangle transparent: the colour that the file names for its background is not drawn, so that
// what lies behind the picture shows through.
constexpr int kRestoreBackground = 2;
constexpr int kRestorePrevious = 3;

// How the graphic control block before a frame says to show it.
struct Control {
  int disposal = 0;
  int transparent = -1;  // the index that leaves the canvas as it is, if any
  int centiseconds = 0;
};

Control ControlOf(const GifByteType* block) {
  if (block == nullptr || block[0] < 4) {
    return {};
  }
  const int flags = block[1];
  return {.disposal = flags >> 2 & 7,
          .transparent = (flags & 1) != 0 ? block[4] : -1,
          .centiseconds = block[2] | block[3] << 8};
}

// Every index a frame can hold has a colour: one that its palette lacks is black.
using Palette = std::array<std::array<std::uint8_t, 4>, 256>;

Palette PaletteOf(const ColorMapObject& colours) {
  Palette palette;
  palette.fill({0, 0, 0, 255});
  for (int i = 0; i < std::min<int>(colours.ColorCount, palette.size()); ++i) {
    palette[i] = {colours.Colors[i].Red, colours.Colors[i].Green, colours.Colors[i].Blue, 255};
  }
  return palette;
}

// The row of a frame that its `line`-th line of data fills: an interlaced frame gives every eighth row from
// the first, then every eighth from the fifth, every fourth from the third, and every second from the second.
int RowOf(int line, int height, bool interlaced) {
  if (!interlaced) {
    return line;
  }
  constexpr std::array<int, 4> kFirst = {0, 4, 2, 1};
  constexpr std::array<int, 4> kStep = {8, 8, 4, 2};
  for (std::size_t pass = 0; pass < kFirst.size(); ++pass) {
    const int rows = height > kFirst[pass] ? (height - kFirst[pass] + kStep[pass] - 1) / kStep[pass] : 0;
    if (line < rows) {
      return kFirst[pass] + line * kStep[pass];
    }
    line -= rows;
  }
  return -1;
}

// Memory that a decoding may still take; every buffer it makes is taken from it first.
class Allowance {
 public:
  explicit Allowance(std::size_t bytes) : left_(bytes) {}
  bool Take(std::size_t bytes) {
    if (bytes > left_) {
      return false;
    }
    left_ -= bytes;
    return true;
  }

 private:
  std::size_t left_;
};

// The decoding library's tables and palettes, and this decoder's own.
constexpr std::size_t kTables = 64 << 10;
// For each frame, the library's record of it (its description and a copy of its palette), and the frame's
// place in the list of frames and in the film that is made of them.
constexpr std::size_t kEachFrame = 2 << 10;

// The most that decoding `frames` pictures of a file of that measure may take: the canvas that frames are
// drawn on, a copy of it to go back to, a row of a frame as it is read, and each picture as it is shown.
std::size_t AllowanceFor(const PictureExtent& extent, int frames) {
  const std::size_t canvas = std::size_t{4} * extent.width * extent.height;
  return kTables + 2 * canvas + extent.width + frames * (canvas + kEachFrame);
}

int Read(GifFileType* gif, GifByteType* into, int count) {
  std::string_view& rest = *static_cast<std::string_view*>(gif->UserData);
  const std::size_t taken = std::min(rest.size(), static_cast<std::size_t>(std::max(count, 0)));
  std::memcpy(into, rest.data(), taken);
  rest.remove_prefix(taken);
  return static_cast<int>(taken);
}

struct Closer {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

// Passes an extension, keeping what a graphic control block says.
bool PassExtension(GifFileType* gif, Control& control) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
    return false;
  }
  if (code == GRAPHICS_EXT_FUNC_CODE) {
    control = ControlOf(block);
  }
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsGif(std::string_view file) {
  return file.starts_with("GIF");
}

std::optional<std::vector<GifFrame>> DecodeGif(std::string_view file, int most) {
  const std::optional<PictureExtent> extent = engine::MeasurePicture(file);
  if (!IsGif(file) || !extent || most < 1) {
    return std::nullopt;
  }
  const int wanted = std::min(most, extent->frames);
  Allowance allowance(AllowanceFor(*extent, wanted));
  std::string_view rest = file;
  int error = 0;
  const std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&rest, Read, &error));
  if (!gif || gif->SWidth != extent->width || gif->SHeight != extent->height) {
    return std::nullopt;
  }
  const int width = extent->width;
  const int height = extent->height;
  const std::size_t canvasSize = std::size_t{4} * width * height;

  if (!allowance.Take(kTables + canvasSize + width)) {
    return std::nullopt;
  }
  engine::Pixels canvas{width, height, std::vector<std::uint8_t>(canvasSize)};
  std::vector<GifPixelType> line(width);
  std::vector<std::uint8_t> previous;  // the canvas as a frame that is to be undone found it
  std::vector<GifFrame> film;
  Control control;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
      return std::nullopt;
    }
    if (record == TERMINATE_RECORD_TYPE) {
      break;
    }
    if (record == EXTENSION_RECORD_TYPE) {
      if (!PassExtension(gif.get(), control)) {
        return std::nullopt;
      }
      continue;
    }
    if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) == GIF_ERROR) {
      return std::nullopt;
    }
    // A frame that the measure did not see, or saw elsewhere, is not the file that was measured.
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (std::ssize(film) == extent->frames || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 ||
        frame.Top < 0 || frame.Left + frame.Width > width || frame.Top + frame.Height > height ||
        colours == nullptr || !allowance.Take(kEachFrame)) {
      return std::nullopt;
    }
    if (control.disposal == kRestorePrevious) {
      if (previous.empty() && !allowance.Take(canvasSize)) {
        return std::nullopt;
      }
      previous = canvas.rgba;
    }

    const Palette palette = PaletteOf(*colours);
    for (int i = 0; i < frame.Height; ++i) {
      if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) {
        return std::nullopt;
      }
      const int row = frame.Top + RowOf(i, frame.Height, frame.Interlace);
      std::uint8_t* pixel = &canvas.rgba[std::size_t{4} * (std::size_t{1} * row * width + frame.Left)];
      for (int x = 0; x < frame.Width; ++x, pixel += 4) {
        if (line[x] != control.transparent) {
          std::memcpy(pixel, palette[line[x]].data(), 4);
        }
      }
    }
    if (!allowance.Take(canvasSize)) {
      return std::nullopt;
    }
    film.push_back({canvas, control.centiseconds * 10});
    if (std::ssize(film) == wanted) {
      break;
    }

    if (control.disposal == kRestoreBackground) {
      for (int row = frame.Top; row < frame.Top + frame.Height; ++row) {
        const auto start =
            canvas.rgba.begin() + std::ptrdiff_t{4} * (std::ptrdiff_t{row} * width + frame.Left);
        std::fill(start, start + std::ptrdiff_t{4} * frame.Width, 0);
      }
    } else if (control.disposal == kRestorePrevious) {
      canvas.rgba = previous;
    }
    control = {};
  }
  if (film.empty()) {
    return std::nullopt;
  }
  return film;
}

}  // namespace platform
