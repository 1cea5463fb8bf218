/*
 * Tests the stored player settings and the components that fit the picture to the display. The
 * settings tests build sliders and options by hand, change them, and start a second engine on the
 * same data folder to see what was kept. The screen tests set the fields of the Screen service
 * first, step a few frames, and read back resolution, viewport, frame rate or buffer scale.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/frontend/settings/dynamic_resolution_manager.h"
#include "game/frontend/settings/options.h"
#include "game/frontend/settings/player_preferences.h"
#include "game/frontend/settings/screen_fit.h"
#include "game/frontend/settings/stored_settings.h"
#include "scenes/game_setup.h"
#include "support/test_engine.h"

namespace quibbet {
namespace {

using support::TestEngine;
using testing::ElementsAre;

// The results are dereferenced unchecked, so the mixer must already hold a value under each of
// these names.
std::vector<float> MixerVolumes(Engine& engine) {
  const auto& mixer = engine.Service<AudioMixer>();
  return {*mixer.GetFloat("MasterVolume"), *mixer.GetFloat("MusicVolume"), *mixer.GetFloat("DialogeVolume")};
}

PlayerPreferences& BuildSliders(Object& root) {
  auto& preferences = root.Add<PlayerPreferences>();
  for (Handle<Slider>* volume :
       {&preferences.MainVolume, &preferences.MusicVolume, &preferences.DialogeVolume}) {
    *volume = root.Add<Slider>();
    (*volume)->minValue = -40;
    (*volume)->maxValue = 10;
    (*volume)->onValueChanged.Add([&](float) { preferences.SaveMusicSettings(); });
  }
  preferences.MouseSensvity = root.Add<Slider>();
  preferences.MouseSensvity->maxValue = 100;
  preferences.MouseSensvity->onValueChanged.Add([&](float) { preferences.SaveMouseSensivity(); });
  root.Add<ChangeSettings>().playerPreferences = preferences;
  return preferences;
}

Options& BuildOptions(Object& root) {
  auto& options = root.Add<Options>();
  options.QualityText = root.Add<Text>();
  return options;
}

TEST(Settings, ApplyAtOnceAndAreInForceFromTheNextLaunch) {
  const support::TempDir folder;
  {
    TestEngine engine({.dataDir = folder.path()});
    ApplyStoredSettings(engine);
    PlayerPreferences& preferences = BuildSliders(engine.world().Create("Sliders"));
    Options& options = BuildOptions(engine.world().Create("Options"));
    engine.StepFrames();
    EXPECT_THAT(MixerVolumes(engine), ElementsAre(0, -4, 5));
    EXPECT_EQ(preferences.MouseSensvity->value(), 50);
    EXPECT_EQ(options.QualityText->text(), "High");

    preferences.MusicVolume->SetValue(-20);
    preferences.MouseSensvity->SetValue(80);
    options.ChangeQualitySettings();
    EXPECT_EQ(engine.Service<Screen>().quality(), 3);
    // Quality goes from High to 3 and then wraps to 0, the level that the second engine must start
    // with. Neither change may disturb the volume set above.
    options.ChangeQualitySettings();
    EXPECT_THAT(MixerVolumes(engine), ElementsAre(0, -20, 5));
  }
  TestEngine engine({.dataDir = folder.path()});
  // No sliders or options exist in this engine; setting up the game has to apply the stored values
  // by itself.
  scenes::SetUpGame(engine);
  engine.StepFrames();
  EXPECT_THAT(MixerVolumes(engine), ElementsAre(0, -20, 5));
  EXPECT_EQ(kMouseSensitivity.Read(engine.preferences()), 80);
  EXPECT_EQ(engine.Service<Screen>().quality(), 0);
  EXPECT_EQ(engine.Service<Screen>().targetFrameRate, 60);
}

TEST(Settings, AStoredQualityThatDoesNotExistFallsBackToTheDefault) {
  // The valid levels run from 0 to 3, and these are the values just outside on either side.
  for (const int stored : {-1, 4}) {
    TestEngine engine;
    engine.preferences().SetInt("Quality", stored);
    const Options& options = BuildOptions(engine.world().Create("Options"));
    engine.StepFrames();
    EXPECT_EQ(options.QualityText->text(), "High");
  }
}

TEST(ScreenFit, LowersTheRenderResolutionOnlyOnALargeDisplay) {
  struct Case {
    Resolution display;
    Resolution window;
    std::optional<Resolution> chosen;
    Resolution buffer;
  };
  // A large display gets about 80 percent of its size. The buffer keeps the window's shape, so
  // 1080 lines times 1537/1920 round to 865 although 864 was chosen. A window already smaller than
  // the chosen size keeps its own, and the 1600 by 720 display is left alone.
  const Case cases[] = {{{2400, 1080}, {2400, 1080}, Resolution{1921, 864}, {1921, 864}},
                        {{1920, 1080}, {1920, 1080}, Resolution{1537, 864}, {1537, 865}},
                        {{1920, 1080}, {1280, 720}, Resolution{1537, 864}, {1280, 720}},
                        {{1600, 720}, {1600, 720}, std::nullopt, {1600, 720}}};
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.window.width);
    TestEngine engine;
    auto& screen = engine.Service<Screen>();
    screen.display = expected.display;
    screen.window = expected.window;
    engine.world().Create("Auto").Add<AutoQualitySettingsManager>();
    engine.StepFrames();
    EXPECT_EQ(screen.resolution, expected.chosen);
    EXPECT_EQ(screen.BufferSize(Vec2(1)), expected.buffer);
  }
}

TEST(ScreenFit, LetterboxesAndHoldsTheFrameRateUnlessSynchronised) {
  TestEngine engine;
  auto& screen = engine.Service<Screen>();
  screen.window = {1024, 768};
  screen.vSyncCount = 1;
  Object& object = engine.world().Create("Camera");
  const auto& camera = object.Add<Camera>();
  object.Add<AspectRatioUtility>();
  object.Add<FPSTarget>();
  engine.StepFrames();
  // A 16:9 picture in 1024 by 768 is 576 high, or 0.75 of the window, and the remaining quarter is
  // split between top and bottom.
  EXPECT_FLOAT_EQ(camera.viewport.y, 0.125F);
  EXPECT_FLOAT_EQ(camera.viewport.height, 0.75F);
  EXPECT_EQ(screen.targetFrameRate, 0);

  // The change comes after the component has started, so it has to look at vSyncCount again while
  // running.
  screen.vSyncCount = 0;
  engine.StepFrames();
  EXPECT_EQ(screen.targetFrameRate, 144);
}

TEST(DynamicResolution, FollowsTheFrameTimeInStepsAndEndsWithItsScene) {
  TestEngine engine;
  auto& screen = engine.Service<Screen>();
  screen.suppliesFrameTimings = true;
  auto& manager = engine.world().Create("Camera").Add<DynamicResolutionManager>();
  struct Stretch {
    double milliseconds;
    int frames;
    float scale;
  };
  // The scale carries over from one stretch to the next. Times of 35 lower it to 0.8, 34 holds it
  // there, and ten frames of 33 raise it by one step of 0.1. The last two stretches run long
  // enough to show that it stops at 1 and at 0.5.
  for (const Stretch stretch :
       {Stretch{35, 20, 0.8F}, {34, 30, 0.8F}, {33, 10, 0.9F}, {5, 50, 1}, {90, 100, 0.5F}}) {
    for (int i = 0; i < stretch.frames; ++i) {
      // Recorded before the step, so that the frame finds a fresh timing to judge by.
      screen.RecordFrameTiming({.gpu = stretch.milliseconds});
      engine.StepFrames();
    }
    EXPECT_NEAR(screen.bufferScale.x, stretch.scale, 1e-4) << stretch.milliseconds;
  }
  // The scale stands at 0.5 now and belongs to the shared Screen service, so without a reset the
  // next scene would inherit it.
  manager.Destroy();
  engine.StepFrames();
  EXPECT_EQ(screen.bufferScale, Vec2(1));
}

}  // namespace
}  // namespace quibbet
