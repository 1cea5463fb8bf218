#pragma once

#include "engine/ui/widget.h"
#include "game/prelude.h"

// Small motions for the objects of a canvas. They run in real time, change only what is drawn, and cost
// nothing without a display.
namespace quibbet::scenes {

/// Plays each time its object is shown: `panel.Add<Entrance>(Entrance::kPop)`.
class Entrance : public Widget {
 public:
  /// How the object first appears. It always fades in as well.
  struct From {
    float scale = 1;
    Vec2 offset{0};
  };
  static const From kFade;
  static const From kPop;
  static From Slide(Vec2 offset) { return {1, offset}; }

  explicit Entrance(From from, float delay = 0) : from_(from), delay_(delay) {}

 private:
  void OnEnable() override;
  void Present(Presentation& presentation) override;

  From from_;
  float delay_;
  float elapsed_ = 0;
  std::uint64_t countedTo_ = 0;  // a frame
};

/// Swells and bobs without end, to draw the eye.
class Pulse : public Widget {
 public:
  /// `swell` is a share of the size, `bob` canvas units, `period` seconds.
  explicit Pulse(float swell, float bob = 0, float period = 1.6f)
      : swell_(swell), bob_(bob), period_(period) {}

 private:
  void Present(Presentation& presentation) override;

  float swell_;
  float bob_;
  float period_;
};

/// Turns clockwise without end.
class Spin : public Widget {
 private:
  void Present(Presentation& presentation) override;
};

}  // namespace quibbet::scenes
