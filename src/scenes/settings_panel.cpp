/*
 * Lays out the settings dialog as a column of lines, with an icon and caption on the left and a
 * control on the right. PlayerPreferences is created before the lines, because they store their
 * sliders in it and call its save methods when a value changes. The quality button works through
 * its own Options component instead.
 */
#include "scenes/settings_panel.h"

#include "game/frontend/settings/options.h"
#include "game/frontend/settings/player_preferences.h"
#include "scenes/strings/settings.h"

namespace quibbet::scenes {
namespace {

constexpr float kControlWidth = 400;
constexpr float kQuietest = -50;  // decibels
constexpr float kSlowestLook = 5;
constexpr float kFastestLook = 100;

Object& AddLine(Object& form, std::string_view icon, Words caption) {
  Object& line = AddGroup(form, "Line", Sized(690, kTouchSize));
  AddPicture(line, "Icon", At(anchor::kLeft, {0, 0}, {38, 38}), Icon(icon), palette::kBrass);
  // The insets keep the caption clear of its neighbours: 54 on the left passes the 38 wide icon,
  // and 408 on the right passes the control. Of the line's 690, that leaves 228 for text, on one
  // line.
  AddLabel(line, "Caption", Fill({54, 0, kControlWidth + 8, 0}), caption,
           Strong(26).Aligned(anchor::kLeft).OneLine());
  return line;
}

Place ControlPlace() {
  return At(anchor::kRight, {0, 0}, {kControlWidth, kTouchSize});
}

void AddVolumes(Object& form, PlayerPreferences& preferences) {
  const auto add = [&](std::string name, std::string_view icon, Words caption, float loudest) -> Slider& {
    Slider& slider =
        AddSlider(AddLine(form, icon, caption), std::move(name), ControlPlace(), kQuietest, loudest);
    // The listener goes on after AddSlider has set the range, so that setup cannot trigger a save.
    // All three volumes share one save method.
    slider.onValueChanged.Add(preferences, [&preferences](float) { preferences.SaveMusicSettings(); });
    return slider;
  };
  // The last argument is the top of the range in decibels. Music and dialogue may go above 0, to 4
  // and 8.
  preferences.MainVolume = add("MainVolume", "speaker_on", strings::kMainVolume, 0);
  preferences.MusicVolume = add("MusicVolume", "note", strings::kMusicVolume, 4);
  preferences.DialogeVolume = add("DialogeVolume", "chat", strings::kDialogueVolume, 8);
}

void AddSensitivity(Object& form, PlayerPreferences& preferences) {
  Object& line = AddLine(form, "eye", strings::kSensitivity);
  Slider& slider = AddSlider(line, "MouseSensvity", ControlPlace(), kSlowestLook, kFastestLook);
  slider.wholeNumbers = true;
  slider.onValueChanged.Add(preferences, [&preferences](float) { preferences.SaveMouseSensivity(); });
  preferences.MouseSensvity = slider;

  // The readout's label hangs from the slider's handle, so the number travels with the knob.
  Object& knob = slider.handle->object();
  auto& readout = line.Add<SliderText>();
  readout.slider = slider;
  readout.sliderValue =
      AddLabel(knob, "Value", At(anchor::kTop, {0, 24}, {60, 26}), "", Strong(20).OneLine());
}

void AddQuality(Object& form) {
  Button& button =
      AddButton(AddLine(form, "gear", strings::kQuality), "qualityBtn", ControlPlace(), "", Tone::Secondary);
  AddPicture(button.object(), "Icon", At(anchor::kRight, {-20, 1}, {30, 30}), Icon("refresh"),
             palette::kGold);
  auto& options = button.object().Add<Options>();
  // The button is made with an empty caption, and its label is handed to Options as the text for
  // the quality level. The names keep the order of kQualityLevels.
  options.QualityText = button.object().Require("Label").Get<Text>();
  for (const Translated& name : strings::kQualityLevels) {
    options.names.emplace_back(Words(name));
  }
  OnClick(button, options, &Options::ChangeQualitySettings);
}

}  // namespace

Dialog AddSettingsDialog(Object& canvas, std::string name) {
  const Dialog dialog = AddDialog(canvas, std::move(name), {800, 510}, strings::kSettings);
  auto& preferences = dialog.root.Add<PlayerPreferences>();
  preferences.Canvas = dialog.root;
  dialog.root.Add<ChangeSettings>().playerPreferences = preferences;

  Object& form = AddColumn(dialog.body, "Form", Fill(), 12);
  AddVolumes(form, preferences);
  AddSensitivity(form, preferences);
  AddQuality(form);
  return dialog;
}

}  // namespace quibbet::scenes
