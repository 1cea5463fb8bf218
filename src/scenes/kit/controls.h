#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_controls.h"
#include "game/frontend/widgets/value_widgets.h"
#include "scenes/kit/layout.h"

// The themed controls. Each shows hover, press, key focus and disabled, and clicks audibly.
namespace quibbet::scenes {

/// Gold for the one thing to do next, wood for the rest, red for danger and teal for what is chosen.
enum class Tone { Primary, Secondary, Danger, Chosen };

/// The sprite of an oblong button.
Sprite ButtonArt(Tone tone);

/// Its Image is on its own object, and its caption is the child "Label". `icon` is a name for Icon().
Button& AddButton(Object& parent, std::string name, const Place& place, Words caption,
                  Tone tone = Tone::Secondary, std::string_view icon = {});
/// A round button. Its icon is the child "Icon".
Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string_view icon,
                      Tone tone = Tone::Secondary);
/// The way out of a whole screen, in its top left corner.
Button& AddBackButton(Object& parent, std::string name, Words caption);
/// Gives a control of one's own design the usual states and the focus ring, with `face` as its picture.
void Dress(Selectable& control, Sprite face, Sprite hovered = {}, std::string_view ring = "focus");
/// The same for a button, which also gets its sound.
Button& MakeButton(Object& object, Sprite face, Sprite hovered = {}, std::string_view ring = "focus");

/// Binds a button for as long as `target` exists: `OnClick(button, lobby, &LobbyController::ChangeGameMode,
/// 1)`.
template <class Target, class Method, class... Args>
Button& OnClick(Button& button, Target& target, Method method, Args... args) {
  button.onClick.Add(target, [&target, method, args...] { std::invoke(method, target, args...); });
  return button;
}

/// What an on-screen control holds and shows.
struct TouchFace {
  std::string_view button;  // the virtual button
  std::string_view icon;
  std::string_view key;  // its legend on the keyboard
  Words caption = "";    // under the control, outside its place
  Tone tone = Tone::Secondary;
};
/// A round, silent control for the table.
TouchButton& AddTouchButton(Object& parent, std::string name, const Place& place, const TouchFace& face);

Slider& AddSlider(Object& parent, std::string name, const Place& place, float minValue = 0,
                  float maxValue = 1);
/// A switch at the right end of its place.
Toggle& AddToggle(Object& parent, std::string name, const Place& place);
/// An option between two arrows, which are its children "btn_left" and "btn_right".
HorizontalSelector& AddSelector(Object& parent, std::string name, const Place& place,
                                std::vector<std::string> options);
TextInput& AddInput(Object& parent, std::string name, const Place& place, Words placeholder = "");

/// A framed panel that pops up in the middle of a darkened screen, and keeps pointers and keys to itself.
struct Dialog {
  /// Covers the screen and has the Modal. It starts hidden.
  Object& root;
  Object& frame;
  /// The free room inside the frame and under the title.
  Object& body;

  /// Adds a cross on the frame's corner, which Esc presses too. What it does is the caller's to bind.
  Button& AddCloseButton(std::string name = "backBtn") const;
  /// Where the keys start.
  void Focus(Selectable& control) const { root.Get<Modal>()->firstSelected = control; }
};
/// `size` is the frame's; the body is 72 narrower and 92 lower.
Dialog AddDialog(Object& parent, std::string name, Vec2 size, Words title,
                 std::string_view art = "panel_wood");

/// Makes an object keep the keys to itself while it is shown, with Esc pressing `back`.
void CancelWith(Object& panel, Button& back);

}  // namespace quibbet::scenes
