#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_style.h"

namespace engine {

/// Text that is ready to be shaped: valid UTF-8 without tags.
struct TextBlock {
  /// Stands in the text for a sprite, and takes a square of this many ems.
  static constexpr std::string_view kSpriteMark = "\uFFFC";
  static constexpr float kSpriteEms = 1.15f;
  /// Lines are this high in every font, so that a fallback font moves nothing.
  static constexpr float kLineEms = 1.2f;

  struct ColorSpan {
    std::size_t begin;  // bytes
    std::size_t end;
    Color color;
  };
  struct InlineSprite {
    std::size_t offset;  // of its mark
    std::size_t index;
  };

  std::string text;
  std::vector<ColorSpan> colors;  // a later one overrides an earlier one
  std::vector<InlineSprite> sprites;
  TextStyle style;
  float wrapWidth = 0;  // 0: lines end only at line breaks
  /// Whether a word that is wider than a line is broken, or sticks out.
  bool breakWords = true;

  /// Adds text that is drawn as it stands.
  void Append(std::string_view literal);
  /// Adds text with the tags that Text describes.
  void AppendRich(std::string_view markup);
};

/// In canvas units, from the top left with y down.
struct TextMetrics {
  Vec2 size{0};
  std::vector<Vec2> spriteCenters;
  /// Whatever the one who measured wants to keep for drawing, so that a text is shaped only once.
  std::any layout;
};

struct ShapedText {
  TextBlock block;
  TextMetrics metrics;
};

/// Guesses from the number of characters, for an engine without a display.
TextMetrics EstimateText(const TextBlock& block);

/// Measures text: `engine.Service<Typesetter>()`. The platform attaches real fonts before the first frame.
struct Typesetter {
  std::function<TextMetrics(const TextBlock&)> measure = EstimateText;

  /// Wraps and shrinks the block, as its style asks, to suit `room`. An extent of 0 sets no limit.
  ShapedText Fit(TextBlock block, Vec2 room) const;
};

}  // namespace engine
