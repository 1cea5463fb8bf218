#include "platform/render/picture_decoder.h"

#include <gmock/gmock.h>

#include "engine/render/picture_file.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

using engine::Picture;
using testing::ElementsAre;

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
  for (const char* bytes : {"", "no picture", "GIF89a", "\x89PNG\r\n\x1A\n"}) {
    EXPECT_FALSE(Decode(*Picture::FromBytes(bytes))) << bytes;
    EXPECT_FALSE(DecodeFilm(*Picture::FromBytes(bytes))) << bytes;
  }
}

// A film decodes in a bounded allowance of memory, which its own measure gives. Hidden in the data of a frame
// after the pixels that it needs, and so read by the decoder but not by the measure, a frame of 65535 x 65535
// would take 4 GB: the film is refused.
TEST(PictureDecoder, DecodesAFilmWithinWhatItsMeasureAllows) {
  const std::string intro = engine::ReadFile(engine::AssetLibrary::BesideProgram()->Locate("ui/intro.gif"));
  const auto film = DecodeFilm(*Picture::FromBytes(intro));
  ASSERT_TRUE(film);
  EXPECT_EQ(std::ssize(*film), engine::MeasurePicture(intro)->frames);

  using namespace std::string_literals;
  const std::string hidden = ",\0\0\0\0\xFF\xFF\xFF\xFF\0\2\2\x84\x51\0"s;
  const std::string gif = "GIF89a\2\0\2\0\x80\0\0\xFF\0\0\0\0\xFF"s + ",\0\0\0\0\2\0\2\0\0\2\2\x84\x51"s +
                          static_cast<char>(hidden.size()) + hidden + "\0;"s;
  ASSERT_EQ(engine::MeasurePicture(gif), (engine::PictureExtent{2, 2, 1}));
  EXPECT_FALSE(DecodeFilm(*Picture::FromBytes(gif)));
}

}  // namespace
}  // namespace platform
