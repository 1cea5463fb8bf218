#include "platform/render/texture_cache.h"

#include <chrono>
#include <thread>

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
}

}  // namespace
}  // namespace platform
