#pragma once

#include "game/frontend/widgets/value_widgets.h"

namespace quibbet::samples {

/// Paints a box in the colour that a selector names, as opaque as a slider says.
class DemoItems : public Component {
 public:
  /// The options that name a colour.
  static std::vector<std::string> ColorNames();

  Handle<HorizontalSelector> colorSelector;
  Handle<Slider> slider;
  Handle<Image> box;

  void ActiveDeactiveObject() { box->object().SetActive(!box->object().active()); }

 private:
  void OnStart() override { box->color.a = slider->value(); }
  void OnUpdate() override;
};

}  // namespace quibbet::samples
