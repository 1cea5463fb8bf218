/*
 * Stores the scroll as a share of the overflow, while drags, the wheel and Reveal work in canvas
 * units that ScrollBy converts. Present turns the same share into the thumb's anchors.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 56;
constexpr float kRevealMargin = 8;
constexpr float kShortestThumb = 0.1f;

}  // namespace

void ScrollView::SetVerticalPosition(float position) {
  position_ = std::clamp(position, 0.0f, 1.0f);
}

float ScrollView::Overflow() const {
  return content ? std::max(SizeOf(content->object()).y - SizeOf(object()).y, 0.0f) : 0;
}

void ScrollView::Reveal(const Object& item) {
  const std::optional<Frame> view = FrameOf(object());
  const std::optional<Frame> frame = FrameOf(item);
  if (view && frame) {
    const float bottom = view->FromScreen(frame->ToScreen(Vec2(0))).y - kRevealMargin;
    const float top = view->FromScreen(frame->ToScreen(frame->size)).y + kRevealMargin;
    // The top edge is tested first, so an item taller than the view shows its top. A bottom 20
    // below the view scrolls 20 down; an item in full view scrolls by 0.
    ScrollBy(top > view->size.y ? view->size.y - top : std::max(-bottom, 0.0f));
  }
}

void ScrollView::OnDrag(const Pointer& pointer) {
  ScrollBy(-pointer.delta.y / FrameOf(object()).value_or(Frame()).scale());
}

void ScrollView::OnScroll(float notches) {
  ScrollBy(-notches * kUnitsPerNotch);
}

void ScrollView::Present(Presentation&) {
  if (!thumb) {
    return;
  }
  const float overflow = Overflow();
  thumb->object().SetActive(overflow > 0);
  if (overflow > 0) {
    // A view of 100 with an overflow of 300 gives a length of 0.25, and at position 1 the thumb
    // spans 0.75 to 1.
    const float length = std::max(1 - overflow / (overflow + SizeOf(object()).y), kShortestThumb);
    thumb->anchorMin.y = position_ * (1 - length);
    thumb->anchorMax.y = thumb->anchorMin.y + length;
  }
}

void ScrollView::ScrollBy(float down) {
  // Without overflow the position stays as it was, and nothing is divided by zero.
  if (const float overflow = Overflow(); overflow > 0) {
    SetVerticalPosition(position_ - down / overflow);
  }
}

}  // namespace engine
