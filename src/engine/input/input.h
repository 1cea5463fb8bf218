#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/events.h"

namespace engine {

class Engine;

/// Keys, pointers and the virtual buttons and axes that they feed: `engine.Service<Input>()`.
///
/// Whatever is fed takes effect at the start of the next frame, and the answers stay the same for that whole
/// frame. A press and release between two frames reads as held for one frame. What the user interface takes
/// (a click on a button, a key typed into a text input) reaches neither the keys nor the virtual buttons.
class Input {
 public:
  /// Where the text being entered is shown, in window pixels, for the input method's own window.
  struct TextEntry {
    Vec2 topLeft{0};
    Vec2 size{0};
  };

  explicit Input(Engine& engine);

  // Reading. Down and Up are true only in the frame of the change.

  bool KeyDown(Key key) const { return keys_[static_cast<int>(key)].down; }
  bool KeyHeld(Key key) const { return keys_[static_cast<int>(key)].held; }
  bool KeyUp(Key key) const { return keys_[static_cast<int>(key)].up; }
  /// KeyDown, or the interface took the press (an Esc that closed a panel): for a key that must be heard
  /// wherever it went, as a device's back key.
  bool KeyDownAnywhere(Key key) const { return KeyDown(key) || takenDown_[static_cast<int>(key)]; }

  bool ButtonDown(std::string_view name) const { return Button(name).down; }
  bool ButtonHeld(std::string_view name) const { return Button(name).held; }
  bool ButtonUp(std::string_view name) const { return Button(name).up; }
  float Axis(std::string_view name) const;

  // Bindings.

  /// A key may feed several buttons, and a button may have several keys.
  void Bind(Key key, std::string button);
  /// Dragging over free screen feeds these axes with `gain` times its speed in screen widths a second. Right
  /// and up are positive.
  void BindDrag(std::string horizontal, std::string vertical, float gain);

  // Feeding.

  void Feed(InputEvent event);
  /// Lets go of every key and of the free screen, as when the window loses the focus.
  void ReleaseAll();

  /// Holds a virtual button until a matching ReleaseButton.
  void PressButton(std::string_view name);
  void ReleaseButton(std::string_view name);
  void TapButton(std::string_view name);
  /// Adds to an axis for one frame.
  void MoveAxis(std::string_view name, float value);
  /// What a drag over `pixels` in this frame comes to in screen widths a second, y up.
  Vec2 DragSpeed(Vec2 pixels) const;

  /// Set while a text input has the focus: the platform then sends text and shows its on-screen keyboard.
  std::optional<TextEntry> textEntry;
  /// Sees every event first, and returns true to keep it from the game. The event system sets it.
  std::function<bool(const InputEvent&)> filter;

 private:
  struct Switch {
    int holders = 0;
    bool pressed = false;  // since the last frame
    bool down = false;
    bool held = false;
    bool up = false;

    void Press();
    void Release();
    void Latch();
    bool idle() const { return !held && !up; }
  };
  struct VirtualButton {
    std::string name;
    Switch state;
  };
  struct VirtualAxis {
    std::string name;
    float value = 0;
    float next = 0;
  };
  struct Binding {
    Key key;
    std::string button;
  };
  struct Drag {
    int pointer;
    Vec2 position;
  };

  Switch Button(std::string_view name) const {
    for (const VirtualButton& button : buttons_) {
      if (button.name == name) {
        return button.state;
      }
    }
    return {};
  }

  void BeginFrame();
  void Dispatch(const InputEvent& event);
  void SetKey(Key key, bool pressed);
  void Track(const PointerEvent& event, bool taken);

  Engine& engine_;
  std::vector<InputEvent> queue_;
  std::array<Switch, kKeyCount> keys_;
  // The presses that the interface took: those that began in this frame, and those still held.
  std::array<bool, kKeyCount> takenDown_{};
  std::array<bool, kKeyCount> takenHeld_{};
  bool keysBusy_ = false;
  // Only those in use, so that asking costs next to nothing while the player does nothing.
  std::vector<VirtualButton> buttons_;
  std::vector<VirtualAxis> axes_;
  std::vector<Binding> bindings_;
  std::optional<Drag> drag_;  // over free screen
  std::string dragHorizontal_;
  std::string dragVertical_;
  float dragGain_ = 0;
};

}  // namespace engine
