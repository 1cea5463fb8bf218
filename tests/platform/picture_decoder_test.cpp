#include "platform/render/picture_decoder.h"

#include <gmock/gmock.h>

#include "engine/render/picture_file.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using engine::Picture;
using testing::ElementsAre;
using testing::ElementsAreArray;
using namespace std::string_literals;

// Colours by letter: red, green, blue, white and black.
constexpr std::string_view kLetters = "RGBWK";
constexpr std::array<std::uint32_t, 5> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
enum Index { R, G, B, W, K };

std::string Word(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// A palette as a GIF file holds it, padded to a power of two, and the flags that announce it.
std::string Palette(std::string_view letters, int& flags) {
  int bits = 0;
  while ((std::size_t{2} << bits) < letters.size()) {
    ++bits;
  }
  flags = 0x80 | bits;
  std::string bytes;
  for (std::size_t i = 0; i < (std::size_t{2} << bits); ++i) {
    const std::uint32_t colour = i < letters.size() ? kColours[kLetters.find(letters[i])] : 0;
    bytes += {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8 & 0xFF),
              static_cast<char>(colour & 0xFF)};
  }
  return bytes;
}

// Codes of nine bits, one for each pixel: a clear code, well before the table would grow, keeps them so.
std::string PixelData(const std::vector<int>& indices) {
  constexpr int kClear = 256;
  constexpr int kEnd = 257;
  constexpr std::size_t kRun = 250;
  std::string packed;
  std::uint32_t bits = 0;
  int held = 0;
  const auto put = [&](int code) {
    bits |= static_cast<std::uint32_t>(code) << held;
    for (held += 9; held >= 8; held -= 8, bits >>= 8) {
      packed += static_cast<char>(bits & 0xFF);
    }
  };
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % kRun == 0) {
      put(kClear);
    }
    put(indices[i]);
  }
  put(kEnd);
  if (held > 0) {
    packed += static_cast<char>(bits);
  }
  std::string data = "\x08";
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    data += static_cast<char>(block.size()) + block;
  }
  return data + '\0';
}

struct Frame {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  std::vector<int> indices;  // line by line, in the order that the file holds them
  std::string colours;       // a palette of the frame's own, if any
  bool interlaced = false;
  int disposal = 0;
  int transparent = -1;
  int centiseconds = 0;
};

std::string Gif(int width, int height, std::string_view colours, const std::vector<Frame>& frames) {
  int flags = 0;
  const std::string palette = colours.empty() ? "" : Palette(colours, flags);
  std::string file = "GIF89a" + Word(width) + Word(height) + static_cast<char>(flags) + "\0\0"s + palette;
  for (const Frame& frame : frames) {
    const int control = frame.disposal << 2 | (frame.transparent >= 0 ? 1 : 0);
    file += "!\xF9\4"s + static_cast<char>(control) + Word(frame.centiseconds) +
            static_cast<char>(std::max(frame.transparent, 0)) + '\0';
    int local = 0;
    const std::string own = frame.colours.empty() ? "" : Palette(frame.colours, local);
    local |= frame.interlaced ? 0x40 : 0;
    file += ',' + Word(frame.left) + Word(frame.top) + Word(frame.width) + Word(frame.height) +
            static_cast<char>(local) + own + PixelData(frame.indices);
  }
  return file + ';';
}

// A picture by letters, row after row, with "." for what is transparent.
std::string Shown(const engine::Pixels& pixels) {
  std::string shown;
  for (int y = 0; y < pixels.height; ++y) {
    shown += y > 0 ? "|" : "";
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint8_t* pixel = &pixels.rgba[4 * (y * pixels.width + x)];
      const std::uint32_t colour = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
      const auto known = std::ranges::find(kColours, colour);
      shown += pixel[3] == 0                               ? '.'
               : pixel[3] < 255 || known == kColours.end() ? '?'
                                                           : kLetters[known - kColours.begin()];
    }
  }
  return shown;
}

const engine::Pixels& PixelsOf(const engine::FilmFrame& frame) {
  return std::get<engine::Pixels>(frame.picture->source());
}

TEST(PictureDecoder, RendersADrawingAtTheSizeAskedFor) {
  const auto drawing = Picture::FromBytes(
      R"(<svg viewBox="0 0 20 10"><rect stroke-width="3" width="20" height="10" fill="#f80"/></svg>)");
  EXPECT_EQ(DrawingSize(*drawing), engine::Vec2(20, 10));

  const auto pixels = Decode(*drawing, {80, 40});
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 80);
  EXPECT_EQ(pixels->height, 40);
  EXPECT_THAT(std::span(pixels->rgba).last(4), ElementsAre(0xFF, 0x88, 0, 0xFF));
}

TEST(PictureDecoder, RefusesWhatIsBroken) {
  const std::string pixel = PixelData({R});
  const std::string kCases[] = {"", "no picture", "GIF89a", "\x89PNG\r\n\x1A\n",
                                // a frame with no colours, neither its own nor the file's
                                "GIF89a\1\0\1\0\0\0\0,\0\0\0\0\1\0\1\0\0"s + pixel + ";",
                                // a frame whose data ends before its last pixel
                                Gif(2, 1, "RG", {{.width = 2, .indices = {R}}})};
  for (const std::string& bytes : kCases) {
    EXPECT_FALSE(Decode(*Picture::FromBytes(bytes))) << testing::PrintToString(bytes);
    EXPECT_FALSE(DecodeFilm(*Picture::FromBytes(bytes))) << testing::PrintToString(bytes);
  }
}

TEST(PictureDecoder, DrawsEachFrameOverWhatTheFramesBeforeItLeft) {
  constexpr int kOutside = 7;  // an index beyond a palette of four colours
  const struct {
    const char* what;
    int width;
    int height;
    std::vector<Frame> frames;
    std::vector<std::string> shown;
  } kCases[] = {
      {"a frame covers its own rectangle",
       3,
       2,
       {{.left = 1, .top = 1, .width = 2, .indices = {R, G}}},
       {"...|.RG"}},
      {"a transparent index shows what lies behind",
       3,
       1,
       {{.width = 3, .indices = {R, R, R}}, {.width = 3, .indices = {G, W, B}, .transparent = W}},
       {"RRR", "GRB"}},
      {"a frame that goes back to the background leaves its rectangle transparent",
       3,
       1,
       {{.width = 3, .indices = {R, R, R}, .disposal = 1},
        {.left = 1, .indices = {G}, .disposal = 2},
        {.left = 2, .indices = {B}}},
       {"RRR", "RGR", "R.B"}},
      {"a frame that goes back to the previous picture is undone",
       3,
       1,
       {{.width = 3, .indices = {R, R, R}},
        {.width = 2, .indices = {G, G}, .disposal = 3},
        {.left = 2, .indices = {B}}},
       {"RRR", "GGR", "RRB"}},
      {"so is a first frame, down to nothing",
       3,
       1,
       {{.indices = {G}, .disposal = 3}, {.left = 2, .indices = {B}}},
       {"G..", "..B"}},
      {"a palette of a frame's own is for that frame alone",
       2,
       1,
       {{.width = 2, .indices = {0, 1}, .colours = "WK"}, {.indices = {0}}},
       {"WK", "RK"}},
      {"an index beyond the palette is black", 2, 1, {{.width = 2, .indices = {W, kOutside}}}, {"WK"}},
      {"an interlaced frame gives every eighth row, every eighth from the fifth, every fourth from the "
       "third, "
       "then the rest",
       1,
       10,
       {{.height = 10, .indices = {R, G, B, W, R, G, B, W, R, G}, .interlaced = true}},
       {"R|G|W|B|B|W|R|R|G|G"}},
      {"so does a short one, below the screen's top",
       1,
       4,
       {{.top = 1, .height = 3, .indices = {R, G, B}, .interlaced = true}},
       {".|R|B|G"}},
  };
  for (const auto& [what, width, height, frames, shown] : kCases) {
    SCOPED_TRACE(what);
    const std::string gif = Gif(width, height, "RGBW", frames);
    const auto film = DecodeFilm(*Picture::FromBytes(gif));
    ASSERT_TRUE(film);
    std::vector<std::string> pictures;
    for (const engine::FilmFrame& frame : *film) {
      pictures.push_back(Shown(PixelsOf(frame)));
    }
    EXPECT_THAT(pictures, ElementsAreArray(shown));
    const auto still = Decode(*Picture::FromBytes(gif));
    ASSERT_TRUE(still);
    EXPECT_EQ(Shown(*still), shown.front()) << "a still is the first picture";
  }
}

TEST(PictureDecoder, GivesEachFrameItsDelayAndOneTenthOfASecondWhereItHasNone) {
  const auto film = DecodeFilm(*Picture::FromBytes(
      Gif(1, 1, "RG",
          {{.indices = {R}, .centiseconds = 7}, {.indices = {G}}, {.indices = {R}, .centiseconds = 250}})));
  ASSERT_TRUE(film);
  std::vector<double> seconds;
  for (const engine::FilmFrame& frame : *film) {
    seconds.push_back(frame.seconds);
  }
  EXPECT_THAT(seconds, ElementsAre(0.07, 0.1, 2.5));
}

// Frame `i` paints pixel `i` of the screen, counted row by row and over again, red, green and blue in turn.
std::string TinyFilm(int side, int frames) {
  std::vector<Frame> film;
  for (int i = 0; i < frames; ++i) {
    const int at = i % (side * side);
    film.push_back({.left = at % side, .top = at / side, .indices = {i % 3}, .centiseconds = 4});
  }
  return Gif(side, side, "RGB", film);
}

// A screen of four bands that stay, and on it a patch of its own two colours that moves on from frame to
// frame: going back to the background, to the previous picture or staying, and interlaced every other time.
std::string Banner(int frames) {
  constexpr int kWidth = 600;
  constexpr int kHeight = 200;
  std::vector<Frame> film = {{.width = kWidth, .height = kHeight, .interlaced = true, .disposal = 1}};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      film[0].indices.push_back(x / 150);
    }
  }
  for (int i = 1; i < frames; ++i) {
    Frame patch{.left = i * 37 % 540, .top = i * 23 % 160, .width = 60, .height = 40, .colours = "WK"};
    patch.indices.assign(60 * 40, 0);
    patch.interlaced = i % 2 == 0;
    patch.disposal = 1 + i % 3;
    film.push_back(patch);
  }
  return Gif(kWidth, kHeight, "RGBW", film);
}

// Valid films within a banner's limits decode whole, however many their frames and however small: from the
// web's bytes and from the disk alike.
TEST(PictureDecoder, DecodesWholeFilmsOfEveryShapeThatABannerMayBe) {
  const std::string intro = engine::ReadFile(engine::AssetLibrary::BesideProgram()->Locate("ui/intro.gif"));
  const std::pair<const char*, std::string> kCases[] = {{"the game's own", intro},
                                                        {"16 x 16, of 250 frames", TinyFilm(16, 250)},
                                                        {"8 x 8, of 200", TinyFilm(8, 200)},
                                                        {"12 x 12, of 290", TinyFilm(12, 290)},
                                                        {"24 x 24, of 300", TinyFilm(24, 300)},
                                                        {"600 x 200, of 30", Banner(30)},
                                                        {"600 x 200, of 150", Banner(150)}};
  const support::TempDir folder;
  for (const auto& [what, gif] : kCases) {
    SCOPED_TRACE(what);
    const std::optional<engine::PictureExtent> extent = engine::MeasurePicture(gif);
    ASSERT_TRUE(extent);
    engine::WriteFileAtomically(folder.path() / "film.gif", gif);
    const engine::PictureRef pictures[] = {
        Picture::FromBytes(gif), std::make_shared<const Picture>(Picture::Load(folder.path() / "film.gif"))};
    for (const engine::PictureRef& picture : pictures) {
      const auto film = DecodeFilm(*picture);
      ASSERT_TRUE(film);
      ASSERT_EQ(std::ssize(*film), extent->frames);
      for (const engine::FilmFrame& frame : *film) {
        ASSERT_EQ(std::pair(PixelsOf(frame).width, PixelsOf(frame).height),
                  std::pair(extent->width, extent->height));
      }
    }
  }

  // Each frame shows what it painted, and what the frames before it left.
  const auto tiny = DecodeFilm(*Picture::FromBytes(TinyFilm(8, 200)));
  ASSERT_TRUE(tiny);
  EXPECT_EQ(Shown(PixelsOf((*tiny)[1])),
            "RG......|........|........|........|........|........|........|........");
  // Frames 192 to 199 painted the first row's first eight pixels last, frames 128 to 191 the others.
  EXPECT_EQ(Shown(PixelsOf(tiny->back())),
            "RGBRGBRG|GBRGBRGB|RGBRGBRG|BRGBRGBR|GBRGBRGB|RGBRGBRG|BRGBRGBR|GBRGBRGB");
  const auto banner = DecodeFilm(*Picture::FromBytes(Banner(30)));
  ASSERT_TRUE(banner);
  const auto at = [](const engine::FilmFrame& frame, int x, int y) {
    const engine::Pixels& pixels = PixelsOf(frame);
    return Shown({1,
                  1,
                  {pixels.rgba.begin() + 4 * (y * pixels.width + x),
                   pixels.rgba.begin() + 4 * (y * pixels.width + x + 1)}});
  };
  EXPECT_EQ(at(banner->front(), 0, 0) + at(banner->front(), 150, 100) + at(banner->front(), 599, 199), "RGW");
  for (int i = 1; i < 30; ++i) {
    EXPECT_EQ(at((*banner)[i], i * 37 % 540 + 59, i * 23 % 160 + 39), "W") << i;
  }
}

// A film decodes in a bounded allowance of memory, which its own measure gives. Hidden in the data of a frame
// after the pixels that it needs, a frame of 65535 x 65535 would take 4 GB: the decoder reads no frame that
// the measure does not see.
TEST(PictureDecoder, DecodesOnlyWhatItsMeasureSees) {
  const std::string hidden = ",\0\0\0\0\xFF\xFF\xFF\xFF\0\2\2\x84\x51\0"s;
  const std::string gif = "GIF89a\2\0\2\0\x80\0\0\xFF\0\0\0\0\xFF"s + ",\0\0\0\0\2\0\2\0\0\2\2\x84\x51"s +
                          static_cast<char>(hidden.size()) + hidden + "\0;"s;
  ASSERT_EQ(engine::MeasurePicture(gif), (engine::PictureExtent{2, 2, 1}));
  const auto film = DecodeFilm(*Picture::FromBytes(gif));
  ASSERT_TRUE(film);
  ASSERT_EQ(film->size(), 1u);
  EXPECT_EQ(Shown(PixelsOf(film->front())), "RR|RR");
}

// The files that the fuzzer starts from include some that once broke a decoder. Each decodes or is refused,
// from the bytes and from the disk alike.
TEST(PictureDecoder, DecodesOrRefusesEachFileThatTheFuzzerStartsFrom) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PICTURE_SEEDS)) {
    SCOPED_TRACE(entry.path().filename().string());
    const engine::PictureRef pictures[] = {Picture::FromBytes(engine::ReadFile(entry.path())),
                                           std::make_shared<const Picture>(Picture::Load(entry.path()))};
    for (const engine::PictureRef& picture : pictures) {
      if (const auto pixels = Decode(*picture)) {
        EXPECT_EQ(pixels->rgba.size(), std::size_t{4} * pixels->width * pixels->height);
      }
      if (const auto film = DecodeFilm(*picture)) {
        EXPECT_FALSE(film->empty());
      }
    }
    ++files;
  }
  EXPECT_GE(files, 27);
}

}  // namespace
}  // namespace platform
