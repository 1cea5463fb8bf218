/*
 * Edits one line of text and draws it with its caret. Focus registers the input with the
 * EventSystem, and keys, typed text and compositions end in MoveCaret or Splice, which drop the
 * shaped line. The next DrawLine shapes it again and settles the scroll. The text is stored as
 * UTF-8, but the caret and all edit positions count decoded characters, hence the conversions
 * around each edit.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <ranges>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1.0;
constexpr char32_t kMask = U'\u2022';

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Line breaks and tabs go too, which keeps pasted text on one line: "a\nb" becomes "ab".
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  return characters;
}

}  // namespace

/// Draws the input's text in the label's place.
class TextInput::Line : public Widget {
 public:
  explicit Line(TextInput& input) : input_(input) {}

 private:
  void Draw(Painter& painter, Vec2 size) override {
    if (input_) {
      input_->DrawLine(painter, size);
    }
  }

  Handle<TextInput> input_;
};

void TextInput::SetText(std::string_view text) {
  if (text_ != text) {
    text_ = text;
    MoveCaret(DecodeUtf8(text_).size());
    onValueChanged(text_);
  }
}

void TextInput::Focus() {
  if (focused_ || !usable()) {
    return;
  }
  // Must come before the registration below: if this deselects another input, its EndEdit clears
  // editing_ and textEntry.
  Select();
  focused_ = true;
  engine().Service<EventSystem>().editing_ = this;
  const Box bounds = FrameOf(object()).value_or(Frame()).screenBounds();
  engine().Service<Input>().textEntry = {bounds.min, bounds.size()};
  MoveCaret(DecodeUtf8(text_).size());
  onFocus();
}

void TextInput::EndEdit() {
  // The flag is cleared first, so a listener that disables or deselects the input and thereby
  // calls this again finds nothing left to do.
  if (!std::exchange(focused_, false)) {
    return;
  }
  engine().Service<EventSystem>().editing_ = nullptr;
  engine().Service<Input>().textEntry.reset();
  composition_.clear();
  // Also lets the next Reshape scroll an overlong line back to its beginning.
  MoveCaret(0);
  onEndEdit(std::string(text_));  // a copy, since a listener may well empty the input
}

void TextInput::OnAwake() {
  if (label) {
    // The label stops drawing but still lends its style and rectangle; the Line on the same object
    // draws instead.
    label->SetEnabled(false);
    label->object().Add<Line>(*this);
  }
}

void TextInput::Present(Presentation& presentation) {
  Selectable::Present(presentation);
  presentation.scale = 1;
  if (placeholder) {
    placeholder->SetEnabled(text_.empty() && composition_.empty());
  }
}

void TextInput::OnPointerDown(const Pointer& pointer) {
  Focus();
  // While a composition is shown, the line on screen holds characters that text_ lacks, so a
  // position found in it would not fit the caret.
  if (focused_ && label && composition_.empty()) {
    MoveCaret(CaretNearest(pointer.position));
  }
}

std::size_t TextInput::CaretNearest(Vec2 pixel) const {
  const std::u32string characters = DecodeUtf8(text_);
  const float x = FrameOf(label->object()).value_or(Frame()).FromScreen(pixel).x + scroll_;
  const std::u32string_view line = characters;
  const auto carets = std::views::iota(std::size_t{0}, line.size());
  // Prefix widths grow with the caret, so a binary search finds the first character whose middle
  // is not left of x. For a character from 10 to 20, x = 14 puts the caret before it and x = 16
  // after it.
  const auto found = std::ranges::partition_point(carets, [&](std::size_t caret) {
    return (WidthOf(line.substr(0, caret)) + WidthOf(line.substr(0, caret + 1))) / 2 < x;
  });
  return found == carets.end() ? line.size() : *found;
}

void TextInput::MoveCaret(std::size_t caret) {
  caret_ = caret;
  // Restarts the blink, so the caret is visible right after each move or edit.
  lastEdit_ = clock().realNow();
  shaped_ = nullptr;
}

void TextInput::Edit(Key key, bool control) {
  if (!composition_.empty()) {
    return;  // the keys are the input method's
  }
  const std::size_t length = DecodeUtf8(text_).size();
  const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
  const std::size_t after = std::min(caret_ + 1, length);
  switch (key) {
    case Key::Left:
      return MoveCaret(before);
    case Key::Right:
      return MoveCaret(after);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(length);
    case Key::Backspace:
      return Splice(control ? 0 : before, caret_, {});
    case Key::Delete:
      return Splice(caret_, after, {});
    case Key::V:
      return Type(control ? engine().Service<Host>().getClipboard() : std::string());
    case Key::Enter:
      // Raised while the input still has focus. If a listener clears the text, onEndEdit then
      // reports an empty string.
      onSubmit(std::string(text_));
      return EndEdit();
    case Key::Escape:
    case Key::Tab:
      return EndEdit();
    default:
      return;
  }
}

void TextInput::Type(std::string_view typed) {
  std::u32string characters = Printable(typed);
  if (characterLimit > 0) {
    // With a limit of 10 and 8 characters present, typing 5 keeps the first 2. Text that SetText
    // made longer than the limit leaves room for 0.
    const auto room = std::max<std::ptrdiff_t>(characterLimit - std::ssize(DecodeUtf8(text_)), 0);
    characters.resize(std::min(std::ssize(characters), room));
  }
  composition_.clear();
  Splice(caret_, caret_, characters);
}

void TextInput::Compose(std::string_view composition) {
  composition_ = Printable(composition);
  // The caret stays where it is; the call is for dropping the shaped line and restarting the
  // blink.
  MoveCaret(caret_);
}

void TextInput::Splice(std::size_t from, std::size_t to, std::u32string_view replacement) {
  // Moved before the event is raised, so a listener that calls SetText has the last word on the
  // caret. Replacing characters 2 to 5 with two others leaves it at 4.
  MoveCaret(from + replacement.size());
  if (from != to || !replacement.empty()) {
    text_ = EncodeUtf8(DecodeUtf8(text_).replace(from, to - from, replacement));
    onValueChanged(text_);
  }
}

// Shapes the line, and scrolls it as little as keeps the caret in view.
void TextInput::Reshape(float room) {
  // The composition is shown at the caret without being part of text_. caret_ must not exceed the
  // text's length, or insert throws.
  const std::u32string characters = DecodeUtf8(text_).insert(caret_, composition_);
  const std::u32string_view line = characters;
  shaped_ = std::make_shared<const ShapedText>(engine().Service<Typesetter>().Fit(BlockOf(line), Vec2(0)));
  compositionX_ = WidthOf(line.substr(0, caret_));
  caretX_ = WidthOf(line.substr(0, caret_ + composition_.size()));
  const float spare = room - kCaretWidth - shaped_->metrics.size.x;
  // A line that fits is only aligned: 100 to spare and centred gives -50, which shifts it right.
  // Otherwise, with a room of 100, a caret at 150 and no scroll so far, the scroll becomes 52,
  // just enough to show the caret's full width.
  scroll_ = spare >= 0 ? -spare * label->style.alignment.x
                       : std::clamp(std::max(std::min(scroll_, caretX_), caretX_ + kCaretWidth - room), 0.0f,
                                    -spare);
}

void TextInput::DrawLine(Painter& painter, Vec2 size) {
  if (!shaped_ || shaped_->block.style != label->style) {
    Reshape(size.x);
  }
  const TextStyle& style = label->style;
  Painter clipped = painter.Clipped();
  clipped.DrawText({-scroll_, (size.y - shaped_->metrics.size.y) / 2}, shaped_, 1);

  const float height = style.size * TextBlock::kLineEms;
  const float bottom = (size.y - height) / 2;
  // Underlines the composition; without one both ends coincide and the width is 0.
  clipped.DrawImage({compositionX_ - scroll_, bottom}, {caretX_ - compositionX_, kCaretWidth}, style.color);
  if (focused_ && std::fmod(clock().realNow() - lastEdit_, kBlinkPeriod) < kBlinkPeriod * 0.6) {
    clipped.DrawImage({caretX_ - scroll_, bottom}, {kCaretWidth, height}, style.color);
  }
}

TextBlock TextInput::BlockOf(std::u32string_view characters) const {
  TextBlock block{.style = label->style};
  // One mask for each character keeps caret positions valid, and as WidthOf measures through here
  // too, clicks and the caret match what is drawn.
  block.Append(masked ? EncodeUtf8(std::u32string(characters.size(), kMask)) : EncodeUtf8(characters));
  return block;
}

float TextInput::WidthOf(std::u32string_view characters) const {
  return engine().Service<Typesetter>().measure(BlockOf(characters)).size.x;
}

}  // namespace engine
