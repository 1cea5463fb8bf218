#include "platform/render/picture_decoder.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace platform
