#pragma once

#include "engine/render/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture for a canvas. With borders, the corners keep their shape and only the parts between stretch.
struct Sprite {
  Sprite() = default;
  Sprite(PictureRef picture, Insets borders = {}) : picture(std::move(picture)), borders(borders) {}

  PictureRef picture;
  /// In the picture's own units, which are drawn one to a canvas unit.
  Insets borders;

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

/// Fills its rectangle with a sprite, or with its plain colour when it has none.
class Image : public Widget {
 public:
  /// The direction in which a partly filled image grows. Clockwise starts at the top.
  enum class Fill { Rightwards, Upwards, Clockwise };

  explicit Image(Sprite sprite = {}, Color color = {}) : sprite(std::move(sprite)), color(color) {}
  explicit Image(Color color) : color(color) {}

  Sprite sprite;
  Color color;
  Fill fill = Fill::Rightwards;
  float fillAmount = 1;
  /// Fits the picture into the rectangle without distorting it.
  bool keepAspect = false;
  /// Keeps pointers from what lies beneath.
  bool blocksPointer = false;

 private:
  friend class Selectable;

  void Draw(Painter& painter, Vec2 size) override;
  bool CatchesPointer() const override { return blocksPointer; }

  // The present look of the control whose target this is.
  Sprite lookSprite_;
  Color lookTint_;
};

}  // namespace engine
