#pragma once

#include <string>
#include <string_view>

#include "engine/input/events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/typesetter.h"

namespace engine {

/// One line of text that the player edits. A click, Enter or Focus begins the editing; Enter, Esc, Tab or a
/// press elsewhere ends it. In between it takes every key.
class TextInput : public Selectable {
 public:
  /// Gives the text's style and rectangle. The input draws the text itself, with the caret.
  Handle<Text> label;
  /// Shown while there is no text.
  Handle<Text> placeholder;
  /// The most characters that can be typed; 0 for any number.
  int characterLimit = 0;
  /// Shows a dot for each character.
  bool masked = false;

  Event<const std::string&> onValueChanged;
  Event<> onFocus;
  /// Raised by Enter, before onEndEdit.
  Event<const std::string&> onSubmit;
  /// Raised however the editing ends.
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  /// Raises onValueChanged when that is a change.
  void SetText(std::string_view text);

  bool focused() const { return focused_; }
  void Focus();
  void EndEdit();

 private:
  friend class EventSystem;
  class Line;

  void OnAwake() override;
  void OnDisable() override { EndEdit(); }
  void Present(Presentation& presentation) override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnSubmit() override { Focus(); }
  void OnDeselect() override { EndEdit(); }

  std::size_t CaretNearest(Vec2 pixel) const;
  void MoveCaret(std::size_t caret);
  void Edit(Key key, bool control);
  void Type(std::string_view typed);
  void Compose(std::string_view composition);
  void Splice(std::size_t from, std::size_t to, std::u32string_view replacement);
  void Reshape(float room);
  void DrawLine(Painter& painter, Vec2 size);
  TextBlock BlockOf(std::u32string_view characters) const;
  float WidthOf(std::u32string_view characters) const;

  std::string text_;
  std::u32string composition_;
  std::size_t caret_ = 0;  // in characters
  float scroll_ = 0;       // how much of the line lies left of the label
  double lastEdit_ = 0;
  std::shared_ptr<const ShapedText> shaped_;  // none after a change
  float compositionX_ = 0;
  float caretX_ = 0;
  bool focused_ = false;
};

}  // namespace engine
