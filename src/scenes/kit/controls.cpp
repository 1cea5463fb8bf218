/*
 * Builds the themed controls out of the groups, panels and labels of the layout helpers. Oblong
 * and round buttons go through MakeButton, which dresses them and adds the click sound; touch
 * controls and text inputs call Dress directly and so stay silent. Sliders and toggles set up
 * their own parts, because their states show on a knob or a switch and not on the whole control.
 * Cancelling a panel is passed on to a button's onClick, so that the key and the pointer do the
 * same thing.
 */
#include "scenes/kit/controls.h"

#include "engine/audio/audio_source.h"
#include "scenes/kit/motion.h"

namespace quibbet::scenes {
namespace {

constexpr float kFocusReach = 7;  // of the ring, beyond its control

// The source outlives scenes, since many a button ends the one it is in.
void PlayClick() {
  // Being a type of its own, it gets its own slot among the engine's services, which keeps the
  // handle from one click to the next. The handle is empty at the first click, and the source is
  // made then.
  struct Speaker {
    Handle<AudioSource> source;
  };
  Engine& engine = Engine::Current();
  Handle<AudioSource>& source = engine.Service<Speaker>().source;
  if (!source) {
    engine.world().Instantiate("ButtonSound", [&](Object& root) {
      root.MakePersistent();
      source = root.Add<AudioSource>();
    });
  }
  source->Play(Sound("sfx/button"));
}

// Joins the parts of a file name: "button", Danger and "_hover" give "button_danger_hover". The
// names must stay in the order of the Tone enum, whose value is the index.
Sprite ToneArt(std::string_view shape, Tone tone, std::string_view state = {}) {
  constexpr std::string_view kNames[] = {"primary", "secondary", "danger", "chosen"};
  return Art(fmt::format("{}_{}{}", shape, kNames[static_cast<int>(tone)], state));
}

Color InkOn(Tone tone) {
  return tone == Tone::Primary ? palette::kInk : palette::kIvory;
}

void AddRoundIcon(Object& button, std::string_view icon, Tone tone) {
  // On a button 100 units across, the icon gets 52 by 52, with its centre 1 unit above the middle.
  const Place middle{.anchorMin = {0.24f, 0.25f}, .anchorMax = {0.76f, 0.77f}};
  AddPicture(button, "Icon", middle, Icon(icon), InkOn(tone));
}

Image& AddFocusRing(Object& control, const Place& place, std::string_view ring) {
  auto& mark = AddGroup(control, "Focus", place).Add<Image>(Art(ring));
  // The ring starts switched off; the control it is given to as focusMark decides when it shows.
  mark.SetEnabled(false);
  return mark;
}

}  // namespace

Sprite ButtonArt(Tone tone) {
  return ToneArt("button", tone);
}

// Puts the Image on the control's own object. Hover and key focus share one sprite, and an empty
// `hovered` leaves both without one of their own.
void Dress(Selectable& control, Sprite face, Sprite hovered, std::string_view ring) {
  control.target = control.object().Add<Image>(std::move(face));
  control.looks.hover.sprite = control.looks.focused.sprite = std::move(hovered);
  control.looks.disabled = {.tint = {0.55f, 0.55f, 0.55f}, .alpha = 0.6f};
  // Read once, here: a control that is made unnavigable after this call still has its ring object.
  if (control.navigable) {
    control.focusMark = AddFocusRing(control.object(), Fill(-kFocusReach), ring);
  }
}

Button& MakeButton(Object& object, Sprite face, Sprite hovered, std::string_view ring) {
  auto& button = object.Add<Button>();
  Dress(button, std::move(face), std::move(hovered), ring);
  // Added before the caller can bind anything, so the sound does not depend on what the button is
  // for.
  button.onClick.Add(PlayClick);
  return button;
}

Button& AddButton(Object& parent, std::string name, const Place& place, Words caption, Tone tone,
                  std::string_view icon) {
  Object& object = AddGroup(parent, std::move(name), place);
  Button& button = MakeButton(object, ButtonArt(tone), ToneArt("button", tone, "_hover"));
  // A place that stretches or fits has a size of 0 or less here, so 48 stands in for its height.
  // The icon and the caption are scaled from this figure.
  const float height = std::max(place.size.y, 48.0f);
  Insets margins{18, 7, 18, 10};
  if (!icon.empty()) {
    const float side = height * 0.5f;
    AddPicture(object, "Icon", At(anchor::kLeft, {20, 1}, Vec2(side)), Icon(icon), InkOn(tone));
    // For a button 64 high the icon is 32 wide and spans 20 to 52; the caption then starts at 18 +
    // 32 + 8 = 58, which leaves a gap of 6.
    margins.left += side + 8;
  }
  Type type = Title(height * 0.41f).Tinted(InkOn(tone)).OneLine();
  type.shadowOffset = {0, -1.5f};
  type.shadowColor = tone == Tone::Primary ? palette::kIvory.WithAlpha(0.45f) : palette::kInk;
  AddLabel(object, "Label", Fill(margins), caption, type);
  return button;
}

Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string_view icon,
                      Tone tone) {
  Object& object = AddGroup(parent, std::move(name), place);
  Button& button =
      MakeButton(object, ToneArt("round", tone), ToneArt("round", tone, "_hover"), "focus_round");
  button.looks.hover.scale = button.looks.focused.scale = 1.07f;
  AddRoundIcon(object, icon, tone);
  return button;
}

Button& AddBackButton(Object& parent, std::string name, Words caption) {
  // The y offset is negative because y points up and the corner is at the top.
  const Place corner = At(anchor::kTopLeft, {kMargin, -kMargin}, {200, kTouchSize});
  return AddButton(parent, std::move(name), corner, caption, Tone::Secondary, "left");
}

TouchButton& AddTouchButton(Object& parent, std::string name, const Place& place, const TouchFace& face) {
  Object& object = AddGroup(parent, std::move(name), place);
  auto& control = object.Add<TouchButton>(face.button);
  Dress(control, ToneArt("round", face.tone), ToneArt("round", face.tone, "_hover"));
  control.looks.pressed.scale = 0.92f;
  AddRoundIcon(object, face.icon, face.tone);
  if (!face.key.empty()) {
    AddKeyCap(object, anchor::kTopRight, {8, 8}, face.key);
  }
  if (!face.caption.empty()) {
    // The caption runs from 26 below the control's bottom edge to 2 above it. The negative inset
    // makes it 32 wider than the control, for words longer than the button is wide.
    AddLabel(object, "Label", Across(anchor::kBottom, -26, 28, -16), face.caption,
             Strong(21).Outlined().OneLine());
  }
  return control;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, float minValue, float maxValue) {
  constexpr float kKnob = 44;
  auto& slider = AddGroup(parent, std::move(name), place).Add<Slider>();
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  // Half a knob is left free at both ends, so that a knob centred on an end of the track stays
  // inside the slider. At 300 wide the track is 256, and the groove, 10 longer at both ends, is
  // 276.
  Object& track = AddGroup(slider.object(), "Track", Across(anchor::kCenter, 0, 20, kKnob / 2));
  const Place overhanging{.size = {20, 0}};
  AddPanel(track, "Groove", overhanging, Art("slider_track"));
  slider.fill = AddPanel(track, "Fill", overhanging, Art("slider_fill")).Get<RectTransform>();
  // The resting tint leaves room to brighten: 0.9 times the 1.11 of hover and focus is just under
  // 1.
  Image& knob = AddPicture(track, "Handle", Sized(kKnob, kKnob), Art("knob"), {0.9f, 0.9f, 0.9f});
  slider.handle = knob.object().Get<RectTransform>();
  slider.target = knob;
  slider.looks.hover.tint = slider.looks.focused.tint = {1.11f, 1.11f, 1.11f};
  slider.focusMark = AddFocusRing(knob.object(), Fill(-kFocusReach), "focus_round");
  return slider;
}

Toggle& AddToggle(Object& parent, std::string name, const Place& place) {
  auto& toggle = AddGroup(parent, std::move(name), place).Add<Toggle>();
  Image& off = AddPicture(toggle.object(), "Off", At(anchor::kRight, {0, 0}, {96, 48}), Art("toggle_off"));
  // A child of the "Off" picture that covers it exactly, so the switch looks on while this is
  // shown and off while it is not.
  toggle.checkmark = AddPanel(off.object(), "On", Fill(), Art("toggle_on"));
  toggle.focusMark = AddFocusRing(off.object(), Fill(-kFocusReach), "focus");
  return toggle;
}

HorizontalSelector& AddSelector(Object& parent, std::string name, const Place& place,
                                std::vector<std::string> options) {
  Object& object = AddGroup(parent, std::move(name), place);
  AddIconButton(object, "btn_left", At(anchor::kLeft, {0, 0}, Vec2(kTouchSize)), "left");
  AddIconButton(object, "btn_right", At(anchor::kRight, {0, 0}, Vec2(kTouchSize)), "right");
  // The label stops short of both arrows by their full width, so a long option cannot run beneath
  // them.
  AddLabel(object, "txt_text", Fill({kTouchSize, 0, kTouchSize, 0}), "", Strong(26).OneLine());
  auto& selector = object.Add<HorizontalSelector>();
  selector.data = std::move(options);
  return selector;
}

TextInput& AddInput(Object& parent, std::string name, const Place& place, Words placeholder) {
  auto& input = AddGroup(parent, std::move(name), place).Add<TextInput>();
  Dress(input, Art("input_field"));
  // Keeps the field at one size while it is pointed at, focused or pressed.
  input.looks.hover.scale = input.looks.focused.scale = input.looks.pressed.scale = 1;
  const Place line = Fill({18, 4, 18, 4});
  const Type type = Body(26).Aligned(anchor::kLeft).OneLine();
  input.placeholder = AddLabel(input.object(), "Placeholder", line, placeholder,
                               type.Tinted(palette::kMuted.WithAlpha(0.6f)));
  input.label = AddLabel(input.object(), "Text", line, "", type);
  // Changed on the finished label, as the placeholder shares `type` and keeps the usual minimum.
  input.label->style.minSize = 0;
  return input;
}

// The veil covers the parent and blocks pointers, fading in while the frame pops. A frame of 600
// by 400 leaves a body of 528 by 308 and gets a ribbon 470 wide; from a width of 650 up, the
// ribbon stays at 520.
Dialog AddDialog(Object& parent, std::string name, Vec2 size, Words title, std::string_view art) {
  Object& root = Hidden(AddPanel(parent, std::move(name), Fill(), {}, palette::kVeil));
  root.Get<Image>()->blocksPointer = true;
  root.Add<Modal>();
  root.Add<Entrance>(Entrance::kFade);
  Object& frame = AddPanel(root, "Frame", At(anchor::kCenter, {0, -12}, size), Art(art));
  frame.Add<Entrance>(Entrance::kPop);
  AddRibbon(frame, "Ribbon", At(anchor::kTop, {0, 26}, {std::min(size.x - 130, 520.0f), 80}), title);
  return {root, frame, AddGroup(frame, "Body", Fill({36, 62, 36, 30}))};
}

Button& Dialog::AddCloseButton(std::string name) const {
  Button& close = AddIconButton(frame, std::move(name), At(anchor::kTopRight, {14, 14}, Vec2(kTouchSize)),
                                "close", Tone::Danger);
  CancelWith(root, close);
  return close;
}

// Uses the panel's Modal if it has one, as a dialog's root does, and adds one otherwise. A panel
// has a single way back: a second call replaces the first.
void CancelWith(Object& panel, Button& back) {
  Modal& modal = panel.Get<Modal>() != nullptr ? *panel.Get<Modal>() : panel.Add<Modal>();
  // Calls the whole onClick list, so Esc also makes the click sound and runs listeners that are
  // bound later. The handle is captured by value, but the button has to exist for as long as the
  // panel can be cancelled.
  modal.onCancel = [back = Handle(back)] { back->onClick(); };
}

}  // namespace quibbet::scenes
