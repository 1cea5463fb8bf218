#include "platform/render/texture_cache.h"

#include <chrono>
#include <thread>

#include <GLES3/gl31.h>
#include <gtest/gtest.h>

#include "invisible_window.h"

namespace platform {
namespace {

using engine::Picture;
using namespace std::chrono_literals;

TEST(TextureCache, ADrawingAtANewScaleIsStretchedFromTheOldUntilItIsRendered) {
  const Window window(support::InvisibleWindow({320, 180}));
  TextureCache textures;
  const auto drawing =
      Picture::FromBytes(R"(<svg viewBox="0 0 20 10"><rect width="20" height="10" fill="#f80"/></svg>)");
  const GLuint first = textures.Flat(drawing, 1);
  EXPECT_EQ(textures.Flat(drawing, 4), first);

  GLuint larger = first;
  for (const auto deadline = std::chrono::steady_clock::now() + 10s;
       larger == first && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(1ms);
    textures.EndFrame();
    larger = textures.Flat(drawing, 4);
  }
  EXPECT_NE(larger, first);
  EXPECT_EQ(textures.Flat(drawing, 1), first);

  // A first use has nothing to stand in, and a bitmap has one size.
  const auto other =
      Picture::FromBytes(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#08f"/></svg>)");
  EXPECT_NE(textures.Flat(other, 4), 0U);
  const auto bitmap = Picture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)});
  const GLuint only = textures.Flat(bitmap, 1);
  EXPECT_EQ(textures.Flat(bitmap, 4), only);

  // Kept unseen, a drawing holds on to the size it was last shown at.
  textures.EndFrame();
  EXPECT_EQ(textures.Flat(drawing, 4), larger);
  for (int frame = 0; frame < 1200; ++frame) {
    textures.Keep(drawing);
    textures.EndFrame();
  }
  EXPECT_EQ(textures.Flat(drawing, 4), larger);

  // A mesh's texture, repeating and with mipmaps, stands in for no drawing.
  const GLuint surface = textures.Surface(other);
  EXPECT_NE(textures.Flat(other, 2), surface);
}

TEST(TextureCache, ADrawingPreparedAheadIsThereAtItsFirstUse) {
  const Window window(support::InvisibleWindow({320, 180}));
  TextureCache textures;
  const auto drawing =
      Picture::FromBytes(R"(<svg viewBox="0 0 20 10"><rect width="20" height="10" fill="#f80"/></svg>)");
  const auto waiting =
      Picture::FromBytes(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#08f"/></svg>)");
  const auto width = [](GLuint texture) {
    GLint pixels = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &pixels);
    return pixels;
  };
  textures.Prepare(drawing, 4);
  textures.Prepare(waiting, 4);  // one at a time: this one is not begun

  // Used at another scale first, the prepared rendering stands in while that one is made.
  EXPECT_EQ(width(textures.Flat(drawing, 1)), 20 * 4);
  EXPECT_EQ(width(textures.Flat(waiting, 1)), 10 * 1);
}

TEST(TextureCache, NoSideOfARenderedDrawingPassesTheLargestTexture) {
  const Window window(support::InvisibleWindow({320, 180}));
  TextureCache textures;
  const auto strip =
      Picture::FromBytes(R"(<svg viewBox="0 0 20 1"><rect width="20" height="1" fill="#f80"/></svg>)");
  GLint size[2] = {};
  glBindTexture(GL_TEXTURE_2D, textures.Flat(strip, 1000));  // twenty thousand pixels wide, were it not cut
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size[0]);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size[1]);
  EXPECT_EQ(size[0], 4096) << "the largest side kept, which any device's textures can have";
  EXPECT_EQ(size[1], 205) << "in its own proportions, 4096 / 20";
}

TEST(TextureCache, APictureThatIsNeitherUsedNorKeptForTenSecondsIsLetGo) {
  const Window window(support::InvisibleWindow({320, 180}));
  TextureCache textures;
  const auto kept = Picture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)});
  const auto used = Picture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 128)});
  const auto left = Picture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 0)});
  for (const auto& picture : {kept, used, left}) {
    textures.Surface(picture);
  }
  for (int frame = 1; frame <= 1200; ++frame) {
    if (frame % 100 == 0) {
      textures.Keep(kept);
      if (frame <= 300) {
        textures.Keep(left);
      }
    }
    textures.Surface(used);
    textures.EndFrame();
  }
  EXPECT_EQ(textures.size(), 2);
  textures.Surface(left);
  EXPECT_EQ(textures.size(), 3);

  // For a new scene, the surfaces that the last frame did without go at once; drawings wait.
  const auto drawing =
      Picture::FromBytes(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#08f"/></svg>)");
  textures.Flat(drawing);
  textures.EndFrame();
  textures.Surface(used);
  textures.EndFrame();
  textures.Keep(kept);
  textures.LetGoOfIdleSurfaces();
  EXPECT_EQ(textures.size(), 3);  // kept, used and the drawing
}

TEST(TextureCache, AFilmKeepsATextureOnlyForTheFrameThatIsShown) {
  const Window window(support::InvisibleWindow({320, 180}));
  TextureCache textures;
  std::vector<engine::PictureRef> film;
  for (std::uint8_t shade = 0; shade < 20; ++shade) {
    film.push_back(Picture::FromPixels({2, 2, std::vector<std::uint8_t>(16, shade)}));
  }
  const auto file = Picture::FromBytes(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)");
  textures.Flat(file);
  for (const auto& frame : film) {
    textures.Flat(frame);
    textures.EndFrame();
  }
  EXPECT_EQ(textures.size(), 2);  // the last frame, and the drawing that a frame did without
}

}  // namespace
}  // namespace platform
