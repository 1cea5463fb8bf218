/*
 * Fits what is drawn to the screen. At start the window's width gives a design size, which takes
 * on the display's shape and becomes the render resolution if it is narrower than the display. The
 * camera's viewport is fitted to the window separately, and both FPSTarget and the start-up code
 * write the same target frame rate.
 */
#include "game/frontend/settings/screen_fit.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace quibbet {
namespace {

float Aspect(Resolution size) {
  return static_cast<float>(size.width) / static_cast<float>(size.height);
}

// Grows one side until the shape is right.
Resolution Stretched(Resolution size, float aspect) {
  if (Aspect(size) < aspect) {
    size.width = static_cast<int>(aspect * static_cast<float>(size.height));
  } else if (Aspect(size) > aspect) {
    size.height = static_cast<int>(static_cast<float>(size.width) / aspect);
  }
  return size;
}

}  // namespace

void AutoQualitySettingsManager::OnStart() {
  constexpr int kFrameRate = 60;
  auto& screen = engine().Service<Screen>();
  // The width alone decides both sides.
  const int width = screen.window.width;
  const int reduced = width * 4 / 5;
  setDesignContentScale(width >= 1920 ? 1536 : reduced, width >= 1080 ? 864 : reduced);
  screen.neverSleep = true;
  screen.targetFrameRate = kFrameRate;
}

void AutoQualitySettingsManager::setDesignContentScale(int designWidth, int designHeight) {
  auto& screen = engine().Service<Screen>();
  // The size is worked out until one has been chosen. For a 1280 by 720 window and display, 1024
  // by 864 widens to about 1536, which is not below 1280, so both stay 0 and the resolution is
  // left alone.
  if (scaleWidth == 0 && scaleHeight == 0) {
    const Resolution design = Stretched({designWidth, designHeight}, Aspect(screen.display));
    if (design.width < screen.display.width) {
      scaleWidth = design.width;
      scaleHeight = design.height;
    }
  }
  if (scaleWidth > 0 && scaleHeight > 0) {
    // The width moves by one pixel at each call: 1536 becomes 1537, and a second call makes it
    // 1536 again.
    scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
    screen.resolution = {scaleWidth, scaleHeight};
  }
}

void AspectRatioUtility::Adjust() {
  constexpr float kWidescreen = 1.7777778F;
  // Below 1 the window is too narrow: 4:3 gives 0.75, so the view takes three quarters of the
  // height, from 0.125 up.
  const float ratio = Aspect(engine().Service<Screen>().window) / kWidescreen;
  object().Get<Camera>()->viewport =
      ratio < 1 ? Viewport{0, (1 - ratio) / 2, 1, ratio} : Viewport{(1 - 1 / ratio) / 2, 0, 1 / ratio, 1};
}

void FPSTarget::Hold() {
  if (auto& screen = engine().Service<Screen>(); screen.vSyncCount == 0) {
    screen.targetFrameRate = target;
  }
}

}  // namespace quibbet
