#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/typesetter.h"

namespace engine {

/// A sprite over a frame; a plain colour when it has no picture.
struct ImageShape {
  Sprite sprite;
  Image::Fill fill = Image::Fill::Rightwards;
  float fillAmount = 1;
  bool keepAspect = false;
};

/// Text whose frame has its measured size. The pointer stays the same for as long as the text does.
using TextShape = std::shared_ptr<const ShapedText>;

struct DrawItem {
  Frame frame;
  Box clip;     // window pixels
  Color color;  // multiplies the shape's own colours
  std::variant<ImageShape, TextShape> shape;
};

/// What the canvases show now, from back to front, without what is transparent or out of view.
using DrawList = std::vector<DrawItem>;
DrawList BuildDrawList(Engine& engine);
/// The images of the canvases in view, those hidden or faded out as well, where they would be shown: what
/// may soon be drawn.
DrawList ListEveryImage(Engine& engine);

/// Adds a widget's shapes to the draw list. Places are in the widget's own space.
class Painter {
 public:
  Painter(DrawList& list, const Frame& frame, const Box& clip, float alpha)
      : list_(list), frame_(frame), clip_(clip), alpha_(alpha) {}

  const Frame& frame() const { return frame_; }
  /// A painter that draws nothing outside the widget's rectangle.
  Painter Clipped() const { return {list_, frame_, clip_.Intersection(frame_.screenBounds()), alpha_}; }

  void DrawImage(Vec2 corner, Vec2 size, Color color, ImageShape shape = {});
  void DrawText(Vec2 corner, TextShape text, float alpha);

 private:
  void Add(DrawItem item);

  DrawList& list_;
  Frame frame_;
  Box clip_;
  float alpha_;
};

}  // namespace engine
