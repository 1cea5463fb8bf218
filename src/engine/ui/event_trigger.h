#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace engine {

/// Turns what a pointer does on its object into events.
class EventTrigger : public Widget {
 public:
  Event<> onPointerEnter;
  Event<> onPointerExit;
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onClick;

 private:
  bool CatchesPointer() const override { return true; }
  void OnPointerEnter() override { onPointerEnter(); }
  void OnPointerExit() override { onPointerExit(); }
  void OnPointerDown(const Pointer&) override { onPointerDown(); }
  void OnPointerUp() override { onPointerUp(); }
  void OnClick() override { onClick(); }
};

}  // namespace engine
