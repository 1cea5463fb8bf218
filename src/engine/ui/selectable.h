#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace engine {

/// How a control appears in one of its states.
struct Look {
  /// Replaces the target's sprite, when set.
  Sprite sprite;
  /// Multiplies the target's colour.
  Color tint;
  // These three apply to the whole control, its label included.
  float alpha = 1;
  float scale = 1;
  Vec2 offset{0};
};

struct Looks {
  Look normal;
  Look hover{.scale = 1.03f};
  Look pressed{.tint = {0.8f, 0.8f, 0.8f}, .scale = 0.97f};
  Look focused{.scale = 1.03f};
  Look disabled{.alpha = 0.45f};
};

/// Base of the controls: something that can be pointed at, selected and reached by keys.
class Selectable : public Widget {
 public:
  bool interactable = true;
  /// Whether arrows and Tab stop here, and a click selects it.
  bool navigable = true;
  /// Left and right do not move the selection away, because they mean something else here.
  bool keepsSideways = false;
  Handle<Image> target;
  Looks looks;
  /// An image that is shown only while the keys' focus is here.
  Handle<Image> focusMark;

  /// Live, interactable, and in no canvas group that forbids it.
  bool usable() const;
  void Select();

  /// Enter or Space was pressed while this was selected.
  virtual void OnSubmit() {}
  /// An arrow was pressed while this was selected (y up). True keeps the selection from moving.
  virtual bool OnMove(Vec2 direction) { return keepsSideways && direction.x != 0; }
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 protected:
  void Present(Presentation& presentation) override;
  bool CatchesPointer() const override { return true; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp() override { pressed_ = false; }
  /// Whether to show the pressed look.
  virtual bool IsPressed() const { return pressed_; }

 private:
  const Look& CurrentLook() const;
  bool HasKeyFocus() const;

  bool pressed_ = false;
  float shownScale_ = 1;
};

class Button : public Selectable {
 public:
  Event<> onClick;

 private:
  void OnClick() override;
  void OnSubmit() override { OnClick(); }
};

class Toggle : public Selectable {
 public:
  /// Active exactly while the toggle is on.
  Handle<Object> checkmark;
  Event<bool> onValueChanged;

  bool isOn() const { return on_; }
  /// Raises onValueChanged when that is a change.
  void SetOn(bool on);

 private:
  void OnAwake() override;
  void OnClick() override;
  void OnSubmit() override { OnClick(); }

  bool on_ = false;
};

/// Picks a number along its own width.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// The slider moves the right anchor of `fill` and both horizontal anchors of `handle`. The handle's
  /// parent is the track.
  Handle<RectTransform> fill;
  Handle<RectTransform> handle;
  Event<float> onValueChanged;

  float value() const { return value_; }
  /// Keeps the value within the limits, and raises onValueChanged when it changes.
  void SetValue(float value);
  /// The same, without the event.
  void SetValueQuietly(float value);

 private:
  void Present(Presentation& presentation) override;
  void OnPointerDown(const Pointer& pointer) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const Pointer& pointer) override;
  bool OnMove(Vec2 direction) override;

  float value_ = 0;
};

}  // namespace engine
