#pragma once

#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

namespace engine {

/// The root of a tree of rectangles, drawn parents first and children in order. One below another canvas
/// stands on its own all the same.
///
/// A canvas covers the window. It is scaled so that the reference area just fits, and is wider or taller
/// than that area in a window of another shape.
class Canvas : public Registered<Canvas> {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  /// Higher ones are drawn later and pointed at first.
  int sortOrder;
  /// False leaves the keys to the game, except while a Modal on this canvas is open.
  bool navigable = true;

 private:
  void OnAwake() override;
};

/// A canvas for labels in the 3D scene: a point that follows its object's place on the screen, and that its
/// children are anchored to. It always faces the camera, lies beneath the ordinary canvases, and is hidden
/// while it is behind the camera. The object's own rotation and scale are not used.
class WorldCanvas : public Canvas {
 public:
  WorldCanvas() : Canvas(-100) { navigable = false; }

  /// When positive: the distance in metres at which it has its nominal size. Otherwise it always has.
  float nominalDistance = 0;
};

/// Fades, disables or lets pointers through an object and all its descendants. Faded out, they take nothing.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;

 private:
  void Present(Presentation& presentation) override { presentation.alpha *= alpha; }
  bool Hides() const override { return alpha < kFaintestAlpha; }
};

/// Cuts off what its descendants draw outside its rectangle, and keeps pointers from reaching them there.
class Clip : public Widget {};

}  // namespace engine
