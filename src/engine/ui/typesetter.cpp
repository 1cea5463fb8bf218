/*
 * Builds text blocks from literal or tagged input, and looks for a letter size at which a block
 * fits its rectangle. AppendRich cuts the markup at each '<', gives the literal stretches to
 * Append and tries the rest as a tag with ApplyTag, which records colour spans and sprites as byte
 * offsets into the block's text. Fit then measures the block through the replaceable `measure`
 * function, repeatedly with smaller letters when the style allows it.
 */
#include "engine/ui/typesetter.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.92f;
// A rectangle that was sized to a text must hold it again in spite of rounding.
constexpr float kSlack = 0.5f;
constexpr std::size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x00FF00}, {"orange", 0xFF8000},
    {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

// The digits must be used up to the last one. Empty input fails as well, which is how a tag of
// another kind, for which ValueOf gives an empty value, is turned down.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number, base);
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kColorNames) {
    if (value == name) {
      return Color::Hex(rgb);
    }
  }
  const auto number = value.starts_with('#') ? ParseNumber(value.substr(1), 16) : std::nullopt;
  if (number && value.size() == 7) {
    return Color::Hex(*number);
  }
  // The size includes the '#', so this is the form with eight digits, the last two being alpha:
  // #FF000080 is red at 128/255, about 0.5.
  if (number && value.size() == 9) {
    return Color::Hex(*number >> 8, static_cast<float>(*number & 0xFF) / 255);
  }
  return std::nullopt;
}

// What follows `key` in the tag; empty when the tag is of another kind.
std::string_view ValueOf(std::string_view tag, std::string_view key) {
  return tag.starts_with(key) ? tag.substr(key.size()) : std::string_view();
}

// `open` lists the colour spans that have no end yet. False when the tag means nothing here.
bool ApplyTag(TextBlock& block, std::string_view tag, std::vector<std::size_t>& open) {
  if (const auto color = ParseColor(ValueOf(tag, "color="))) {
    // An index stays good when `colors` grows, as a pointer would not. The span's end of 0 is
    // filled in by its closing tag or at the end of AppendRich.
    open.push_back(block.colors.size());
    block.colors.push_back({block.text.size(), 0, *color});
  } else if (tag == "/color" && !open.empty()) {
    block.colors[open.back()].end = block.text.size();
    open.pop_back();
  } else if (const auto index = ParseNumber(ValueOf(tag, "sprite="), 10)) {
    block.sprites.push_back({block.text.size(), *index});
    block.text += TextBlock::kSpriteMark;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void TextBlock::Append(std::string_view literal) {
  std::u32string characters = DecodeUtf8(literal);
  std::erase(characters, U'\0');
  text += EncodeUtf8(characters);
}

void TextBlock::AppendRich(std::string_view markup) {
  std::vector<std::size_t> open;
  for (std::size_t start; (start = markup.find('<')) != std::string_view::npos;) {
    Append(markup.substr(0, start));
    markup.remove_prefix(start + 1);
    const std::size_t length = markup.substr(0, kLongestTag).find('>');
    if (length != std::string_view::npos && ApplyTag(*this, markup.substr(0, length), open)) {
      // Only a tag that was understood is consumed. Otherwise just the '<' becomes text and the
      // search goes on right behind it, so "<<color=red>" yields a '<' and then a working tag.
      markup.remove_prefix(length + 1);
    } else {
      text += '<';
    }
  }
  Append(markup);
  for (const std::size_t span : open) {
    colors[span].end = text.size();
  }
}

TextMetrics EstimateText(const TextBlock& block) {
  constexpr float kAdvanceEms = 0.5f;
  TextMetrics metrics;
  for (const std::string& paragraph : Split(block.text, '\n')) {
    const float width = static_cast<float>(DecodeUtf8(paragraph).size()) * kAdvanceEms * block.style.size;
    // An empty paragraph still takes one line. 40 characters of size 24 are 480 wide; at a wrap
    // width of 200 they make 3 lines of 160.
    const float lines = block.wrapWidth > 0 ? std::max(std::ceil(width / block.wrapWidth), 1.0f) : 1;
    metrics.size.x = std::max(metrics.size.x, width / lines);
    metrics.size.y += lines * TextBlock::kLineEms * block.style.size;
  }
  metrics.spriteCenters.assign(block.sprites.size(), metrics.size / 2.0f);
  return metrics;
}

ShapedText Typesetter::Fit(TextBlock block, Vec2 room) const {
  TextStyle& style = block.style;
  block.wrapWidth = style.wrap && room.x > 0 ? room.x + kSlack : 0;
  while (true) {
    // Smaller letters are better than a broken word.
    const bool canShrink = style.minSize > 0 && style.size > style.minSize && room.y > 0;
    block.breakWords = !canShrink;
    TextMetrics metrics = measure(block);
    if (!canShrink || glm::all(glm::lessThanEqual(metrics.size, room + kSlack))) {
      return {std::move(block), std::move(metrics)};
    }
    // The lower bound makes the last step land on `minSize`, which ends the loop: from 24 with a
    // minimum of 20 the sizes are 24, 22.08, 20.31 and 20. At the minimum the block is returned
    // whether it fits or not.
    style.size = std::max(style.size * kShrinkStep, style.minSize);
  }
}

}  // namespace engine
