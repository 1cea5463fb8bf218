#pragma once

#include "engine/ui/canvas.h"

namespace engine {

/// A window onto taller content, which drags and the wheel move up and down.
///
/// `content` is a child that hangs from the top edge (anchors and pivot at y = 1); the layout lifts it by as
/// much as is scrolled away.
class ScrollView : public Clip {
 public:
  Handle<RectTransform> content;
  /// Optional: a child of a track, whose vertical anchors are made to show the part in view.
  Handle<RectTransform> thumb;
  /// Jumps to a control that the keys select.
  bool followsKeys = true;

  /// 1 shows the top and 0 the bottom. It holds when the content grows, so 0 follows the newest line.
  float verticalPosition() const { return position_; }
  void SetVerticalPosition(float position);
  /// How much taller than the view the content is; 0 when it all fits.
  float Overflow() const;
  /// Scrolls just far enough to show a descendant of the content.
  void Reveal(const Object& item);

  void OnDrag(const Pointer& pointer) override;
  void OnScroll(float notches) override;

 private:
  void Present(Presentation& presentation) override;
  bool CatchesPointer() const override { return true; }
  bool TakesDrags() const override { return true; }
  bool TakesWheel() const override { return true; }
  void ScrollBy(float down);

  float position_ = 1;
};

}  // namespace engine
