/*
 * Sets up the common anchor arrangements, each call overwriting anchors, pivot, position and size
 * together.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& RectTransform::Place(Vec2 point, Vec2 offset, Vec2 newSize) {
  anchorMin = anchorMax = pivot = point;
  anchoredPosition = offset;
  size = newSize;
  return *this;
}

RectTransform& RectTransform::Stretch(Insets margins) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  pivot = anchor::kCenter;
  // Margins of 10 left and 30 right give an offset of -10 and a size of -40, so a parent 200 wide
  // is filled from 10 to 170.
  anchoredPosition = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f;
  size = -margins.total();
  return *this;
}

RectTransform& CreateRect(Object& parent, std::string name) {
  return parent.CreateChild(std::move(name)).Add<RectTransform>().Stretch();
}

}  // namespace engine
