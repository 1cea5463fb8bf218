/*
 * Brings the selected item into view by a part of the remaining distance at each update. It acts
 * on direct children of the content, and an item already wholly in view causes no movement.
 */
#include "game/frontend/widgets/scrolling.h"

#include <algorithm>

#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace quibbet {

void UIScrollToSelection::OnAwake() {
  m_ScrollRect = object().Get<ScrollView>();
  m_ScrollRect->followsKeys = false;
}

void UIScrollToSelection::OnUpdate() {
  const Object* selected = engine().Service<EventSystem>().selected();
  if (selected == nullptr || !m_ScrollRect->content ||
      selected->parent() != &m_ScrollRect->content->object()) {
    return;
  }
  const float span = m_ScrollRect->Overflow();
  // Content that fits has nowhere to scroll, and a span of 0 would be divided by below.
  if (span <= 0) {
    return;
  }
  // Heights are measured from the content's bottom edge.
  const Frame item = *FrameOf(*selected);
  const float center = FrameOf(*selected->parent())->FromScreen(item.screenCenter()).y;
  const float position = m_ScrollRect->verticalPosition();
  // The highest and lowest centres at which the item is wholly visible. With a span of 700,
  // position 0.5, a view 300 high and an item of 100, they are 600 and 400; a centre at 750 gives
  // a step of 150.
  const float above = position * span - item.size.y / 2 + SizeOf(object()).y;
  const float below = position * span + item.size.y / 2;
  const float step = center > above ? center - above : std::min(center - below, 0.0f);
  // Capped at the whole way, so a long frame cannot overshoot.
  const float share = std::clamp(scrollSpeed * clock().delta(), 0.0f, 1.0f);
  m_ScrollRect->SetVerticalPosition(position + share * step / span);
}

}  // namespace quibbet
