#pragma once

#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

namespace quibbet {

/// Glides its scroll view to the selected child of the content when that lies outside the view.
class UIScrollToSelection : public Component {
 public:
  /// The share of the remaining way that is covered in a second.
  float scrollSpeed = 10;
  Handle<ScrollView> m_ScrollRect;

 private:
  void OnAwake() override;
  void OnUpdate() override;
};

/// Passes the drags and the wheel that its object receives on to another scroll view.
class FixScrollRect : public Widget {
 public:
  Handle<ScrollView> MainScroll;

 private:
  bool CatchesPointer() const override { return true; }
  bool TakesDrags() const override { return static_cast<bool>(MainScroll); }
  bool TakesWheel() const override { return TakesDrags(); }
  void OnBeginDrag(const Pointer& pointer) override { Relay(&ScrollView::OnBeginDrag, pointer); }
  void OnDrag(const Pointer& pointer) override { Relay(&ScrollView::OnDrag, pointer); }
  void OnEndDrag() override { Relay(&ScrollView::OnEndDrag); }
  void OnScroll(float notches) override { Relay(&ScrollView::OnScroll, notches); }

  void Relay(auto handler, const auto&... arguments) {
    if (MainScroll) {
      std::invoke(handler, *MainScroll, arguments...);
    }
  }
};

}  // namespace quibbet
