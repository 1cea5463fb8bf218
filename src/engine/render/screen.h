#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

enum class Orientation { Landscape, Portrait, Automatic };

/// What one frame cost, in milliseconds.
struct FrameTiming {
  double cpu = 0;
  double gpu = 0;
};

/// The screen as the game sees it: `engine.Service<Screen>()`. The platform fills in what it measures and
/// carries out what is asked; without one, the values are simply kept.
class Screen {
 public:
  static constexpr std::array<std::string_view, 4> kQualityNames = {"Low", "Medium", "High", "Ultra"};
  static constexpr int kDefaultQuality = 2;

  // Measured by the platform.

  Resolution window{1280, 720};
  Resolution display{1280, 720};
  bool suppliesFrameTimings = false;

  void RecordFrameTiming(FrameTiming timing);
  /// The last few, newest first.
  std::span<const FrameTiming> frameTimings() const { return std::span(timings_).first(timingCount_); }

  // Asked for by the game.

  /// The most pixels that the 3D view is drawn with. It changes neither the window nor the display's mode.
  std::optional<Resolution> resolution;
  /// Scales the 3D view's buffer further, for cameras that allow it.
  Vec2 bufferScale{1};
  int targetFrameRate = 0;  // 0 or less: no cap
  int vSyncCount = 0;
  bool neverSleep = false;
  Orientation orientation = Orientation::Landscape;
  PictureRef icon;        // the window's
  PictureRef cursor;      // none: the system's
  Vec2 cursorHotspot{0};  // in the picture's pixels, from its top left corner
  bool cursorVisible = true;

  int quality() const { return quality_; }
  /// A level outside the list gives the default.
  void SetQuality(int level);

  /// The size of the buffer for the 3D view: the window's, less what `resolution` and `scale` take off.
  Resolution BufferSize(Vec2 scale) const;

 private:
  int quality_ = kDefaultQuality;
  std::array<FrameTiming, 4> timings_{};
  std::size_t timingCount_ = 0;
};

}  // namespace engine
