/*
 * Exercises widgets that present something over time or on demand: fonts, credits, hints, sprite
 * animations, an inspector, a loading bar and key hints. Each test puts the component on a bare
 * object, fills its fields before the first frame that uses them, and steps the engine to a moment
 * where the possible behaviours differ. The expected values therefore depend on the exact times
 * stepped.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/anim/animation.h"
#include "engine/input/input.h"
#include "game/frontend/widgets/credits.h"
#include "game/frontend/widgets/fonts.h"
#include "game/frontend/widgets/hint_manager.h"
#include "game/frontend/widgets/inspect_manager.h"
#include "game/frontend/widgets/key_anim.h"
#include "game/frontend/widgets/load_new_scene.h"
#include "game/frontend/widgets/ui_sprite_animation.h"
#include "game/table/manager.h"
#include "support/test_canvas.h"

namespace quibbet {
namespace {

using namespace support;
using PresentationWidgets = CanvasTest;
using testing::ElementsAre;

TEST(FontChanger, PicksByLanguageAndThenByTheTextsOwnFont) {
  // Language comes first: Russian gives font 1 even to a text in Oswald Bold, which in English
  // gives 3. The text's own font decides for English and Turkish here, and 0 is what remains when
  // neither matches.
  const std::tuple<Language, std::string, std::string> cases[] = {
      {Language::Russian, "Oswald Bold SDF", "1"}, {Language::Chinese, "Plain", "2"},
      {Language::English, "Oswald Bold SDF", "3"}, {Language::Turkish, "UBUNTU-MEDIUM SDF", "4"},
      {Language::English, "Plain", "0"},
  };
  for (const auto& [language, own, expected] : cases) {
    TestEngine engine({.language = language});
    // Every font is named after its index, so the name found on the text tells which entry was
    // picked.
    engine.world().Create("Fonts").Add<Fonts>().LocalizeFonts = {{"0"}, {"1"}, {"2"}, {"3"}, {"4"}};
    const Text& text = engine.world().Create("Label").Add<Text>("", TextStyle{.font = {own}});
    text.object().Add<FontChanger>();
    engine.StepFrames(2);
    EXPECT_EQ(text.style.font.name, expected);
  }
}

TEST_F(PresentationWidgets, CreditsStopOrLoopAtTheirEndAndRewindWhenHidden) {
  Object& once = Rect(root, "Once");
  once.Add<Credits>();
  Object& looping = Rect(root, "Looping");
  looping.Add<Credits>().isLooping = true;
  // From 0 they rise 100 a second, so they pass the end at 825 after 8.25 s. There the one stops and the
  // other starts again at -825, to rise for the rest of the ten seconds.
  engine.StepSeconds(10);
  EXPECT_NEAR(once.localPosition().y, 825, 2);
  // The loop has 1.75 s left after its restart, which puts it at about -650. The tolerance allows
  // for the frame in which it turned.
  EXPECT_NEAR(looping.localPosition().y, -825 + 100 * (10 - 8.25), 5);
  once.SetActive(false);
  EXPECT_EQ(once.localPosition().y, -825);
}

TEST_F(PresentationWidgets, AHintIsDrawnAtEachShowingAndNoneFromAnEmptyList) {
  const Text& text = Rect(root, "Hint").Add<Text>("?");
  auto& manager = text.object().Add<HintManager>();
  engine.StepFrames();
  // One frame with an empty list has already replaced the question mark by an empty text, the
  // first member of the set.
  std::set seen{text.text()};
  manager.hints = {"a", "b"};
  // Hiding and showing again draws a new hint. If both are equally likely, twenty draws miss one
  // of them about once in 500,000 runs.
  for (int showing = 0; showing < 20; ++showing) {
    text.object().SetActive(false);
    text.object().SetActive(true);
    seen.insert(text.text());
  }
  EXPECT_THAT(seen, ElementsAre("", "a", "b"));
}

TEST_F(PresentationWidgets, ASpriteAnimationLoopsHidesOrKeepsItsLastFrame) {
  // The pictures have no pixels, so the checks below rely on sprites being compared by identity
  // and not by content.
  const std::vector<Sprite> sprites{Picture::FromPixels({}), Picture::FromPixels({}),
                                    Picture::FromPixels({})};
  const auto add = [&](std::vector<Sprite> frames, bool once, bool keepLast) -> const Image& {
    auto& animation = Rect(root, "Animation").Add<UISpriteAnimation>();
    animation.m_Image = animation.object().Add<Image>();
    animation.m_SpriteArray = std::move(frames);
    animation.Once = once;
    animation.Oncelast = keepLast;
    animation.FrameSecond = 0.2f;
    return *animation.m_Image;
  };
  const Image& looping = add(sprites, false, false);
  const Image& once = add(sprites, true, false);
  const Image& kept = add(sprites, true, true);
  const Image& empty = add({}, false, false);

  // A picture appears after each full 0.2 s, the first one included. At 0.5 s the second has been
  // up since 0.4 s. At 0.95 s the third has had its turn, and the step at 0.8 s has sent the loop
  // to its first picture, hidden the one that plays once and left the kept one on its last.
  engine.StepSeconds(0.5);
  EXPECT_TRUE(once.enabled() && once.sprite == sprites[1]);
  engine.StepSeconds(0.45);
  EXPECT_TRUE(looping.enabled() && looping.sprite == sprites[0]);
  EXPECT_TRUE(kept.enabled() && kept.sprite == sprites[2]);
  EXPECT_FALSE(once.enabled() || empty.enabled());
}

TEST_F(PresentationWidgets, TheInspectorShowsItsPictureOnlyWhenItsTypeHasOne) {
  auto& inspector = root.Add<InspectManager>();
  inspector.Inspector = Rect(root, "PopUp");
  inspector._Title = Rect(*inspector.Inspector, "Title").Add<Text>();
  inspector._Description = Rect(*inspector.Inspector, "Description").Add<Text>();
  inspector._image = Rect(*inspector.Inspector, "Picture").Add<Image>();
  inspector.Title = "Cup";
  inspector.Description = "Leather";
  inspector.DeactiveInspector();
  // The inspector is not closed between the two rounds, so ActiveInspector has to set the
  // picture's visibility anew on each call.
  for (const auto type : {InspectManager::Types::Text, InspectManager::Types::TextAndImage}) {
    inspector.types = type;
    inspector.ActiveInspector();
    EXPECT_THAT(ShownTexts(engine), ElementsAre("Cup", "Leather"));
    EXPECT_EQ(inspector._image->live(), type == InspectManager::Types::TextAndImage);
  }
}

TEST_F(PresentationWidgets, TheLoadingBarFillsBeforeTheSceneOpensAndStaysAwayForAMissingOne) {
  engine.scenes().Register("Next", [](World&) {});
  auto& loader = root.Add<LoadNewScene>();
  const Handle<Image> bar = loader.LoadingBar = Rect(root, "Panel").Add<Image>();
  // Bar and panel are the same object here, so its active state answers for both.
  loader.LoadingPanel = bar->object();
  bar->object().SetActive(false);
  loader.LoadANewScene("Missing");
  engine.StepSeconds(1);
  EXPECT_FALSE(bar->object().active());

  loader.LoadANewScene("Next");
  EXPECT_TRUE(bar->object().active() && bar->fillAmount == 0);
  // Opening the next scene may destroy the bar, hence the check of the handle. If the scene came
  // before the bar was full, this wait would run out and fail.
  EXPECT_TRUE(engine.StepUntil([&] { return bar && bar->fillAmount == 1; }));
  EXPECT_TRUE(engine.StepUntil([&] { return engine.scenes().active() == "Next"; }));
}

TEST_F(PresentationWidgets, AHeldKeyHintFollowsItsKeyExceptWhileTheGameIsPaused) {
  Manager& manager = engine.world().Create("Manager").Add<Manager>();
  manager.object().SetActive(false);  // only its flags are wanted, not a match
  // Registered by hand, as the object is switched off and KeyAnim needs an instance to read
  // GamePaused from.
  InstanceOf<Manager>() = manager;
  auto& animation = root.Add<Animation>();
  animation.clips = {AnimationClip::Procedural("keypresshold", 1, nullptr),
                     AnimationClip::Procedural("keypressunhold", 1, nullptr)};
  auto& hint = root.Add<KeyAnim>();
  hint.Key = Key::Space;
  hint.hold = true;

  manager.GamePaused = true;
  // This is a press and a release, and neither may start a clip during the pause.
  PressKey(engine, Key::Space);
  EXPECT_FALSE(animation.IsPlaying());
  manager.GamePaused = false;
  for (const bool pressed : {true, false}) {
    // Press and release are fed apart, with a frame after each, so that the clip started by the
    // press can be seen before the other replaces it.
    engine.Service<Input>().Feed(KeyEvent{Key::Space, pressed});
    engine.StepFrames();
    ASSERT_TRUE(animation.IsPlaying());
    EXPECT_EQ(animation.clip->name, pressed ? "keypresshold" : "keypressunhold");
  }
}

}  // namespace
}  // namespace quibbet
