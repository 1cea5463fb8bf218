#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {

/// Points of a rectangle, for anchors, pivots and alignment: (0, 0) is its bottom left, (1, 1) its top right.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  Vec2 total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

/// Where an object of a canvas lies within its parent, in canvas units with y up.
///
/// The object's own scale and its rotation about z apply around the pivot, and the x and y of its local
/// position are added as an offset, so that animators can move it. An object without a RectTransform fills
/// its parent. Nothing is laid out until it is drawn, pointed at or asked for.
class RectTransform : public Component {
 public:
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0};
  /// Added to the distance between the anchors: the size itself where they coincide.
  Vec2 size{100};
  /// Takes that extent from the Text or Stack on the same object instead.
  bool fitWidth = false;
  bool fitHeight = false;
  /// Keeps to its anchors even when the parent has a Stack.
  bool ignoreStack = false;

  /// Puts both anchors and the pivot at `point`, so that `offset` is the distance from that edge or corner.
  RectTransform& Place(Vec2 point, Vec2 offset, Vec2 newSize);
  /// Fills the parent but for the margins.
  RectTransform& Stretch(Insets margins = {});
};

/// A new child with a RectTransform that fills `parent`.
RectTransform& CreateRect(Object& parent, std::string name);

/// Lines up the active children in a row or column, in their order, each at its own size.
class Stack : public Component {
 public:
  enum class Direction { Row, Column };

  explicit Stack(Direction direction = Direction::Column, float spacing = 0)
      : direction(direction), spacing(spacing) {}

  Direction direction;
  float spacing;
  Insets padding;
  /// Where the children gather when there is room to spare.
  Vec2 alignment = anchor::kCenter;
  /// Gives every child the column's whole width, or the row's whole height.
  bool stretchAcross = false;
};

}  // namespace engine
