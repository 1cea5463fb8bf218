#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quibbet {

/// Steps round a list of options. Its object has the children "btn_left", "btn_right" and "txt_text".
class HorizontalSelector : public Component {
 public:
  Handle<Text> text;
  int defalutValueIndex = 0;
  std::vector<std::string> data;

  int index() const { return m_Index; }
  /// An index outside the list shows nothing.
  void SetIndex(int index);
  std::string_view value() const;

  void OnLeftClicked() { Step(-1); }
  void OnRightClicked() { Step(1); }
  void ChangeValueDefault() { SetIndex(defalutValueIndex); }

 private:
  void OnAwake() override;
  void Step(int by);

  int m_Index = 0;
};

/// Shows its toggle as a switch, whose handle travels to the mirror image of its place when it is on.
class SwitchHandler : public Component {
 public:
  float AnimationSpeed = 0.15f;  // seconds of travel
  Handle<RectTransform> HandleImage;
  Handle<Text> indicator;
  // The handle's parent's image and its own, for a scene that wants to tint them.
  Handle<Image> backgroundImage;
  Handle<Image> handleImage;
  Handle<Toggle> toggle;
  Vec2 handlePosition{0};

  void OnSwitch(bool on);

 private:
  void OnAwake() override;
  void OnEnable() override;

  Vec2 destination_{0};
  RoutineId travel_{};
};

/// Shows a slider's value as a whole number.
class SliderText : public Component {
 public:
  Handle<Text> sliderValue;
  Handle<Slider> slider;

 private:
  void OnUpdate() override;
};

}  // namespace quibbet
