#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "invisible_window.h"
#include "platform/window/application.h"

namespace platform {
namespace {

using namespace engine;

/// The real window at half the reference size, on a driver that needs no display. The background is black.
class DrawnCanvas : public testing::Test {
 protected:
  DrawnCanvas() { root_.Add<Canvas>(); }

  /// Its top left corner and size are in pixels.
  Object& Place(Vec2 corner, Vec2 size) {
    return CreateRect(root_, "Thing").Place(anchor::kTopLeft, corner * Vec2(2, -2), size * 2.0f).object();
  }

  void Shoot() {
    application_.RunFrame(0);
    frame_ = application_.Capture();
  }

  glm::ivec3 At(int x, int y) const {
    const std::uint8_t* rgba = &frame_.rgba.at(4 * (y * frame_.width + x));
    return {rgba[0], rgba[1], rgba[2]};
  }

  /// How many pixels of those rows are bright in that channel.
  int Ink(int top, int bottom, int channel = 0) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < frame_.width; ++x) {
        count += At(x, y)[channel] > 128 ? 1 : 0;
      }
    }
    return count;
  }

  Application application_{support::InvisibleWindow({640, 360}), {}};
  Object& root_ = application_.engine().world().Create("Canvas");
  Pixels frame_;
};

TEST_F(DrawnCanvas, DrawsRealLettersInThreeScripts) {
  // A light and a heavy letter of each. Boxes for missing glyphs would weigh about the same.
  const std::pair<const char*, const char*> scripts[] = {{"ı", "Ğ"}, {"г", "Ж"}, {"一", "赢"}};
  Text& text =
      Place({0, 0}, {200, 100}).Add<Text>("", TextStyle{.font = {.family = "Vollkorn"}, .size = 100});
  const auto weigh = [&](const char* letter) {
    text.SetText(letter);
    Shoot();
    return Ink(0, 100);
  };
  for (const auto& [light, heavy] : scripts) {
    const int lightInk = weigh(light);
    EXPECT_GT(lightInk, 30) << light;
    EXPECT_GT(weigh(heavy), lightInk * 2) << heavy;
  }
}

TEST_F(DrawnCanvas, AFontThatIsNotInstalledFallsBack) {
  Text& text =
      Place({0, 0}, {400, 100}).Add<Text>("Aş Я 牌", TextStyle{.font = {.family = "Roboto"}, .size = 80});
  Shoot();
  const int ink = Ink(0, 100);
  text.style.font.family = "No Such Family";
  Shoot();
  EXPECT_NEAR(Ink(0, 100), ink, ink / 4);
  EXPECT_GT(ink, 300);
}

TEST_F(DrawnCanvas, AGrowingTextIsCrispOnceItSettles) {
  // One text grows over many frames to a scale that no coarse step reaches; the other is that size from the
  // start. Once the first has stood still, it must be rendered anew at its own scale, not stretched.
  constexpr float kSettled = 1.2f;
  Text& growing = Place({20, 0}, {600, 90}).Add<Text>("Hamburgefonstiv", TextStyle{.size = 40});
  Place({20, 100}, {600, 90}).Add<Text>("Hamburgefonstiv", TextStyle{.size = 40 * kSettled});
  for (int frame = 0; frame <= 30; ++frame) {
    growing.object().SetLocalScale(Vec3(glm::mix(0.8f, kSettled, static_cast<float>(frame) / 30)));
    Shoot();
  }
  Shoot();
  const auto brightest = [&](int top) {
    int full = 0;
    for (int y = top; y < top + 90; ++y) {
      for (int x = 0; x < frame_.width; ++x) {
        full += At(x, y).r > 250 ? 1 : 0;
      }
    }
    return full;
  };
  EXPECT_GT(brightest(100), 200);
  EXPECT_NEAR(brightest(0), brightest(100), brightest(100) / 20);
}

TEST_F(DrawnCanvas, ShowsOnlyThePartOfALongColouredTextThatIsInView) {
  ScrollView& view = Place({0, 100}, {300, 60}).Add<ScrollView>();
  view.content = CreateRect(view.object(), "Log").Place(anchor::kTop, {0, 0}, {600, 0});
  view.content->fitHeight = true;
  Text& log = view.content->object().Add<Text>("", TextStyle{.size = 40, .color = {1, 0, 0}});
  for (int line = 0; line < 1000; ++line) {
    log.Append("An old line\n");
  }
  log.AppendRich("<color=#00ff00>The newest</color>");
  Shoot();
  EXPECT_EQ(Ink(100, 160, 1), 0);
  view.SetVerticalPosition(0);
  Shoot();
  EXPECT_GT(Ink(100, 136, 0), 100);
  EXPECT_GT(Ink(136, 160, 1), 100);
  EXPECT_EQ(Ink(0, 100), 0);
}

TEST_F(DrawnCanvas, SlicesFillsAndBlendsImages) {
  const PictureRef framed = Picture::FromBytes(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60"><rect width="60" height="60" fill="#00f"/>)"
      R"(<rect width="60" height="12" fill="#f00"/></svg>)");
  Place({0, 0}, {100, 300}).Add<Image>(Sprite(framed, Insets::All(20)));
  Place({200, 0}, {100, 100}).Add<Image>(Color{0, 1, 0, 0.5f}).fillAmount = 0.5f;
  Image& dial = Place({400, 0}, {100, 100}).Add<Image>();
  dial.fill = Image::Fill::Clockwise;
  dial.fillAmount = 0.25f;
  Shoot();

  EXPECT_EQ(At(50, 5), glm::ivec3(255, 0, 0));
  EXPECT_EQ(At(50, 6), glm::ivec3(0, 0, 255));
  EXPECT_NEAR(At(249, 50).g, 128, 2);
  EXPECT_EQ(At(250, 50).g, 0);
  EXPECT_EQ(At(490, 10).r, 255);
  EXPECT_EQ(At(490, 90).r + At(410, 10).r, 0);
}

}  // namespace
}  // namespace platform
