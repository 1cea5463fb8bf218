#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/events.h"
#include "engine/ui/selectable.h"

namespace engine {

struct KeyScope;
class TextInput;

/// A panel that keeps pointers and keys to itself while it is the top-most one open. It is open while it is
/// live and in no canvas group that is not interactable.
class Modal : public Widget {
 public:
  /// The default control: the keys start there, and an Enter that comes first presses it. Without one they
  /// start at the panel's first control.
  Handle<Selectable> firstSelected;
  /// Run by Esc. Without it, Esc is left to the game.
  std::function<void()> onCancel;

 private:
  friend class EventSystem;

  Handle<Object> lastSelected_;  // where the keys resume after another panel has covered this one
  void OnDisable() override { lastSelected_ = nullptr; }
};

/// Hands pointers and keys to the widgets, and keeps the selection: `engine.Service<EventSystem>()`.
///
/// Arrows and Tab move the selection among the usable controls of the top-most Modal or, without one, of the
/// navigable canvases; Enter and Space submit. Where there is no such control, the keys are the game's.
/// Until one of those keys is used, it does nothing in a frame without input.
class EventSystem {
 public:
  explicit EventSystem(Engine& engine);

  /// Where the keys start while nothing is selected and no Modal is open; by default the first control.
  Handle<Object> firstSelected;

  /// Raised by Enter or Space before the selected control hears of it.
  Event<> onSubmit;
  /// Raised by Esc, unless a text input or a Modal takes it.
  Event<> onCancel;
  /// Raised by an arrow with its direction (y up), before the selection moves.
  Event<Vec2> onMove;

  /// None once the selected object is switched off.
  Object* selected() const;
  void Select(Object* object);
  /// Whether keys were used more recently than a pointer. Only then is the selection shown.
  bool usingKeys() const { return usingKeys_; }
  /// The object under the mouse.
  Object* hovered() const { return hovered_.Get(); }

  /// The top-most object that catches a pointer at this window pixel, or none.
  Object* HitTest(Vec2 position) const;
  /// Whether a key that the game gives to this object reaches it: false while a Modal that does not hold it
  /// is open, since that keeps the keys to itself.
  bool KeysReach(const Object& object) const;

 private:
  friend class TextInput;

  // One pointer, from its press to its release.
  struct Press {
    Handle<Object> pressed;
    Handle<Object> draggable;
    Vec2 start{0};
    Vec2 last{0};
    bool dragging = false;
  };

  bool On(const KeyEvent& event);
  bool On(const PointerEvent& event);
  bool On(const WheelEvent& event);
  bool On(const TextEvent& event);
  bool On(const CompositionEvent& event);

  void Hover(Object* object);
  bool BeginPress(const PointerEvent& event);
  void ContinuePress(Press& press, Vec2 position);
  void EndPress(const Press& press, Vec2 position);

  bool Navigate(Key key, bool repeat);
  bool Cancel();
  void SettleSelection(const KeyScope& scope);
  void FollowKeys();
  void Move(Selectable& from, Vec2 direction, const KeyScope& scope);
  void SelectByKey(Selectable& control);
  bool Held(Key key) const { return held_[static_cast<int>(key)]; }

  Engine& engine_;
  Handle<Object> selected_;
  Handle<Object> lastOutsideModals_;
  Handle<Object> hovered_;
  Handle<TextInput> editing_;
  std::map<int, Press> presses_;
  Vec2 mouse_{0};
  bool held_[kKeyCount] = {};
  bool taken_[kKeyCount] = {};  // the press under way began in the interface
  bool usingKeys_ = false;
};

}  // namespace engine
