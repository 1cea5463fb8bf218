/*
 * Keeps three kinds of widget in step with their values. HorizontalSelector writes its text
 * whenever its index is set, SwitchHandler reacts to its toggle's change event by moving the
 * handle, and SliderText copies the slider's value at each update.
 */
#include "game/frontend/widgets/value_widgets.h"

#include "engine/scene/tween.h"

namespace quibbet {

void HorizontalSelector::OnAwake() {
  text = object().Require("txt_text").Get<Text>();
  object().Require("btn_left").Get<Button>()->onClick.Add(*this, [this] { OnLeftClicked(); });
  object().Require("btn_right").Get<Button>()->onClick.Add(*this, [this] { OnRightClicked(); });
  if (auto* item = object().GetInParents<Selectable>()) {
    item->keepsSideways = true;
  }
  // Comes last, as the text must have been found for the default option to show.
  ChangeValueDefault();
}

void HorizontalSelector::SetIndex(int index) {
  m_Index = index;
  if (text) {
    text->SetText(value());
  }
}

std::string_view HorizontalSelector::value() const {
  return m_Index >= 0 && m_Index < std::ssize(data) ? std::string_view(data[m_Index]) : std::string_view();
}

void HorizontalSelector::Step(int by) {
  if (const int count = static_cast<int>(data.size()); count > 0) {
    // Wraps at both ends. With three options, a step left from 0 gives -1, then 2 once the count
    // is added; a step right from 2 gives 0. An empty list is left alone, as the remainder by 0 is
    // undefined.
    SetIndex(((m_Index + by) % count + count) % count);
  }
}

void SwitchHandler::OnAwake() {
  toggle = object().Get<Toggle>();
  backgroundImage = HandleImage->object().parent()->Get<Image>();
  handleImage = HandleImage->object().Get<Image>();
  // The handle's starting place is its off position; from (-20, 0) the on position is (20, 0).
  destination_ = handlePosition = HandleImage->anchoredPosition;
  toggle->onValueChanged.Add(*this, [this](bool on) { OnSwitch(on); });
  // A toggle that starts on has to be shown so by hand, since the listener was added after it got
  // its value.
  if (toggle->isOn()) {
    OnSwitch(true);
  }
}

// Hiding the switch cuts its travel short.
void SwitchHandler::OnEnable() {
  if (!IsRunning(travel_)) {
    HandleImage->anchoredPosition = destination_;
  }
}

void SwitchHandler::OnSwitch(bool on) {
  indicator->SetText(on ? "ON" : "OFF");
  destination_ = on ? -handlePosition : handlePosition;
  // The old travel ends first, so that two do not pull at the handle. The new one sets out from
  // where the handle is now, so a switch flipped midway turns round without a jump.
  Stop(travel_);
  travel_ =
      Start(Tween(AnimationSpeed, Ease::InSine, [this, from = HandleImage->anchoredPosition](float progress) {
        HandleImage->anchoredPosition = glm::mix(from, destination_, progress);
      }));
}

void SliderText::OnUpdate() {
  // Halves round away from zero: 2.5 shows as 3.
  sliderValue->SetText(std::to_string(std::lround(slider->value())));
}

}  // namespace quibbet
