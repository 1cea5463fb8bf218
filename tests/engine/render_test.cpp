/*
 * Checks camera choice and projection, asset errors and video playback against a test engine whose
 * time moves when a test steps it. The tests set the screen's window and the film decoder directly
 * on the engine's services, so window sizes and films are chosen by hand.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/render/video_player.h"
#include "engine/ui/image.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Camera, TheHighestPriorityShowsAndANarrowWindowKeepsTheWidthInView) {
  support::TestEngine engine;
  auto& high = engine.world().Create("High").Add<Camera>();
  auto& low = engine.world().Create("Low").Add<Camera>();
  high.priority = 1;
  engine.StepFrames();
  EXPECT_EQ(Camera::Main(engine), &high);
  high.object().SetActive(false);
  EXPECT_EQ(Camera::Main(engine), &low);

  low.fieldOfView = 90;
  const Vec3 topRightAtWidescreen(16.0F / 9, 1, -1);
  // At 90 degrees the point lies in the top right corner of a 16:9 view. At 1280x960 the width is
  // kept, so a unit is 640 / (16/9) = 360 pixels and y is 480 - 360 = 120. At 1680x720 the height
  // is kept and x is 840 + 640 = 1480.
  const std::pair<Resolution, Vec2> cases[] = {
      {{1280, 720}, {1280, 0}}, {{1280, 960}, {1280, 120}}, {{1680, 720}, {1480, 0}}};
  for (const auto& [window, pixel] : cases) {
    engine.Service<Screen>().window = window;
    EXPECT_LT(glm::distance(low.WorldToScreen(topRightAtWidescreen).value(), pixel), 0.1F) << window.width;
  }
  // A point behind the camera has no pixel, so the result is empty.
  EXPECT_FALSE(low.WorldToScreen({0, 0, 1}));
}

TEST(Model, NamesWhatIsMissingOrBroken) {
  const support::TempDir folder;
  std::ofstream(folder.path() / "torn.glb") << "glTF, but no more";
  EXPECT_THAT([&] { Model::Load(folder.path() / "torn.glb"); },
              ThrowsMessage<AssetError>(HasSubstr("torn.glb")));

  const auto cup = AssetLibrary::BesideProgram()->Load<Model>("models/props/cup.glb");
  EXPECT_THAT([&] { cup->Clip("Spill"); }, ThrowsMessage<AssetError>(HasSubstr("Spill")));
}

TEST(VideoPlayer, PreparesWithoutPlayingThenLoopsAndReportsABrokenClip) {
  support::TestEngine engine;
  Object& screen = engine.world().Create("Video");
  const auto& image = screen.Add<Image>();
  auto& player = screen.Add<VideoPlayer>();
  int failures = 0;
  player.failed.Add([&] { ++failures; });
  player.clip = Picture::FromBytes("<html>");
  player.Play();
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(player.isPlaying());

  const Film film = {{Picture::FromPixels({}), 1}, {Picture::FromPixels({}), 2}};
  engine.Service<FilmDecoder>().decode = [&](const Picture&) { return film; };
  player.Prepare();
  engine.Step(1.5);
  EXPECT_EQ(image.sprite.picture, film[0].picture);
  player.Play();
  // The film lasts 1 + 2 = 3. Played time 1.6 falls in the second picture, 3.2 wraps to 0.2 in the
  // first, and 4.8 wraps to 1.8 in the second again.
  for (const int frame : {1, 0, 1}) {
    engine.Step(1.6);
    EXPECT_EQ(image.sprite.picture, film[frame].picture);
  }
}

}  // namespace
}  // namespace engine
