#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace engine {

class Painter;

/// Below this alpha nothing is drawn.
inline constexpr float kFaintestAlpha = 1.0f / 255;

/// How an object and its descendants are shown in this frame. It has no bearing on what a pointer hits: for
/// that, a widget that makes them invisible says so in `Hides`.
struct Presentation {
  float alpha = 1;
  float scale = 1;  // about the centre
  Vec2 offset{0};
};

/// A pointer as one widget sees it.
struct Pointer {
  Vec2 position{0};  // window pixels from the top left
  Vec2 delta{0};     // since its last event
};

/// A component that draws on a canvas or reacts to pointers there. Only a live one does either.
class Widget : public Component {
 public:
  /// Called before the object is drawn, and never without a display: the place for purely visual upkeep.
  virtual void Present(Presentation&) {}
  /// Draws into a rectangle of that size, whose bottom left is the origin.
  virtual void Draw(Painter&, Vec2 /*size*/) {}
  /// Whether this keeps its object and descendants out of sight now. What cannot be seen takes no pointer and
  /// is reached by no key, so this must answer without a display, as Present need not.
  virtual bool Hides() const { return false; }

  /// Whether a pointer over this object's rectangle stops here. All the object's widgets then hear of it.
  virtual bool CatchesPointer() const { return false; }
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(const Pointer&) {}
  /// Ends every OnPointerDown, wherever the pointer is by then.
  virtual void OnPointerUp() {}
  /// Pressed and released on this object, and not dragged away in between.
  virtual void OnClick() {}

  /// Drags and the wheel go to the nearest object, from the one that was hit upwards, that takes them.
  virtual bool TakesDrags() const { return false; }
  virtual bool TakesWheel() const { return false; }
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag() {}
  virtual void OnScroll(float /*notches*/) {}
};

/// Calls `visit` with each live widget of an object. It may add components.
template <class Visit>
void ForEachWidget(const Object& object, Visit visit) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    if (auto* widget = dynamic_cast<Widget*>(object.components()[i].get()); widget && widget->live()) {
      std::invoke(visit, *widget);
    }
  }
}

/// A live widget of the object hides it, with its descendants.
inline bool IsHidden(const Object& object) {
  bool hidden = false;
  ForEachWidget(object, [&](const Widget& widget) { hidden = hidden || widget.Hides(); });
  return hidden;
}

}  // namespace engine
