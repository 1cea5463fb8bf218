#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text_style.h"

namespace engine {

struct ShapedText;
struct TextBlock;

/// Draws UTF-8 text in its rectangle. It is shaped only when it is drawn or measured.
///
/// Text is literal unless it is given as rich. In a rich run `<color=#rrggbb>` (or `#rrggbbaa`, or a common
/// colour name) lasts until `</color>` or the run's end, and `<sprite=N>` shows `sprites[N]`. Anything else
/// is drawn as it stands. What a player typed belongs in a literal run.
class Text : public Widget {
 public:
  explicit Text(std::string_view text = {}, TextStyle style = {}) : style(std::move(style)), text_(text) {}

  TextStyle style;
  std::vector<Sprite> sprites;

  /// All runs as they were given, tags included.
  const std::string& text() const { return text_; }

  void SetText(std::string_view text) {
    if (text_ != text || !rich_.empty()) {
      Replace(text, false);
    }
  }
  void SetRichText(std::string_view markup);
  void Append(std::string_view text);
  void AppendRich(std::string_view markup);

  /// The room it needs at its full size when it wraps at `width`; 0 stands for any width.
  Vec2 PreferredSize(float width = 0);

 private:
  struct Range {
    std::size_t begin;
    std::size_t end;
    bool operator==(const Range&) const = default;
  };
  // The last answer to one kind of question, with what it depended on.
  struct Cache {
    TextStyle style;
    Vec2 room{0};
    std::shared_ptr<const ShapedText> shaped;
  };

  void Draw(Painter& painter, Vec2 size) override;
  void Replace(std::string_view text, bool rich);
  void Forget();
  TextBlock Parse() const;
  const std::shared_ptr<const ShapedText>& Shaped(Cache& cache, Vec2 room);

  std::string text_;
  std::vector<Range> rich_;
  Cache shrunk_;
  Cache wrapped_;
  Cache unwrapped_;
};

}  // namespace engine
