#pragma once

#include "game/prelude.h"

namespace quibbet {

/// Once a run: lowers the render resolution on a large display, keeps the screen awake and asks for 60 frames
/// a second.
class AutoQualitySettingsManager : public Component {
 public:
  // The render resolution; 0 while none is chosen.
  int scaleWidth = 0;
  int scaleHeight = 0;

  /// Stretches the design size to the display's shape, and renders at it if it is smaller than the display.
  void setDesignContentScale(int designWidth, int designHeight);

 private:
  void OnAwake() override { object().MakePersistent(); }
  void OnStart() override;
};

/// Keeps the camera on its object to 16:9, with bars in a window of another shape.
class AspectRatioUtility : public Component {
 public:
  void Adjust();

 private:
  void OnStart() override { Adjust(); }
};

/// Holds the frame rate to its own target while vertical sync is off.
class FPSTarget : public Component {
 public:
  int target = 144;

 private:
  void OnAwake() override { Hold(); }
  void OnUpdate() override { Hold(); }
  void Hold();
};

}  // namespace quibbet
