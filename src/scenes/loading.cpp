/*
 * Builds the screen shown while a scene loads, and a loader that puts a progress bar on it. The
 * loader reuses the plain screen, hides it, and hands its panel and bar to LoadNewScene.
 */
#include "scenes/loading.h"

#include "game/frontend/widgets/hint_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/strings/menu.h"

namespace quibbet::scenes {
namespace {

constexpr int kAboveAll = 100;

}  // namespace

Text& AddHint(Object& parent, const Place& place) {
  // Starts empty; the HintManager on the same object is given the translated hints.
  Text& label = AddLabel(parent, "Hint", place, "", Body().OneLine());
  auto& manager = label.object().Add<HintManager>();
  for (const Translated& hint : strings::kHints) {
    manager.hints.emplace_back(Words(hint));
  }
  return label;
}

Object& AddLoadingScreen(World& world) {
  Object& screen =
      AddPanel(AddCanvas(world, "LoadingCanvas", kAboveAll), "Loading", Fill(), {}, Color::Hex(0x10262B));
  // Keeps presses from reaching whatever lies under the screen.
  screen.Get<Image>()->blocksPointer = true;
  AddPanel(screen, "Vignette", Fill(), Art("vignette"));
  AddPicture(screen, "Logo", At(anchor::kCenter, {0, 170}, {520, 212}), Art("logo"));
  AddPicture(screen, "Wheel", At(anchor::kCenter, {0, -160}, {84, 84}), Art("spinner")).object().Add<Spin>();
  AddLabel(screen, "Caption", At(anchor::kCenter, {0, -226}, {400, 40}), strings::kLoading, Title(28));
  AddHint(screen, Across(anchor::kBottom, 32, 40, kMargin)).style.color = palette::kMuted;
  return screen;
}

LoadNewScene& AddSceneLoader(World& world) {
  auto& loader = world.Create("SceneLoader").Add<LoadNewScene>();
  loader.LoadingPanel = Hidden(AddLoadingScreen(world));
  loader.LoadingPanel->Add<Modal>();
  // The track fits between the logo, which ends at 170 - 106 = 64, and the wheel, which begins at
  // -160 + 42 = -118.
  Object& track =
      AddPanel(*loader.LoadingPanel, "Track", At(anchor::kCenter, {0, -30}, {520, 20}), Art("slider_track"));
  loader.LoadingBar = AddPanel(track, "LoadingBar", Fill(), Art("slider_fill")).Get<Image>();
  return loader;
}

}  // namespace quibbet::scenes
