/*
 * Finds listed words and long digit runs in a text, and replaces or reports them. The public
 * filters convert UTF-8 to UTF-16 units, and Scan searches a copy folded by ToDBC, using the tree
 * of WordNode for words. Since folding moves no unit, replaceString can apply the positions found
 * to the unfolded text. InitDictionary folds its words in the same way, and has to run before any
 * word can be found.
 */
#include "game/comms/name_filter/filter_helper.h"

#include <algorithm>

#include "engine/core/text.h"

namespace quibbet {
namespace {

constexpr char32_t kFirstBeyondUnit = 0x10000;
constexpr char16_t kHighSurrogates = 0xD800;
constexpr char16_t kLowSurrogates = 0xDC00;
constexpr char16_t kSurrogateMask = 0x3FF;
// Full-width forms follow the order of ASCII from '!' to '~', so this one distance, 0xFEE0, serves
// them all.
constexpr char16_t kFullWidthShift = u'！' - u'!';

bool isCHS(char16_t unit) {
  return unit >= 0x4E00 && unit <= 0x9FA5;
}

bool isAlphabet(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool isNum(char16_t unit) {
  return unit >= u'0' && unit <= u'9';
}

// The length of the digit run that starts at the cursor, or 0 when it is too short. One digit is never a run.
int CheckNumberSeq(std::u16string_view text, int cursor, int filterNum) {
  const auto start = text.begin() + cursor;
  const auto length = static_cast<int>(std::find_if_not(start, text.end(), isNum) - start);
  return filterNum > 0 && length >= std::max(filterNum, 2) ? length : 0;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < kFirstBeyondUnit) {
      units += static_cast<char16_t>(character);
    } else {
      // Ten bits go into each half: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
      // The low half needs no subtraction, as 0x10000 has none of the low ten bits.
      units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstBeyondUnit) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (character & kSurrogateMask));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string characters;
  for (const char16_t unit : units) {
    // A low half is merged into the unit before it, so 0xD83D and 0xDE00 become U+1F600 again.
    if ((unit & ~kSurrogateMask) == kLowSurrogates && !characters.empty()) {
      characters.back() =
          kFirstBeyondUnit + ((characters.back() & kSurrogateMask) << 10) + (unit & kSurrogateMask);
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

void WordNode::Add(std::u16string_view word) {
  WordNode* last = this;
  for (const char16_t unit : word) {
    last = &last->node[unit];
  }
  // An empty word marks nothing, and a mark set by an earlier word stays.
  last->isEnd |= !word.empty();
}

int WordNode::checkAndGetEndIndex(std::u16string_view sourceDBCText, int cursor,
                                  bool (*skip)(char16_t)) const {
  for (const WordNode* current = this; cursor < std::ssize(sourceDBCText); ++cursor) {
    if (skip(sourceDBCText[cursor])) {
      continue;
    }
    const auto child = current->node.find(sourceDBCText[cursor]);
    if (child == current->node.end()) {
      break;
    }
    current = &child->second;
    // Stops at the first end: with "bad" and "badly" listed, only "bad" is found in "badly".
    if (current->isEnd) {
      return cursor;
    }
  }
  return -1;
}

void FilterHelper::InitDictionary(std::span<const std::string> words) {
  if (wordNodes) {
    return;
  }
  // From here on a dictionary exists, even if `words` is empty, and later calls return above.
  wordNodes.emplace();
  for (const std::string& word : words) {
    wordNodes->Add(ToDBC(ToUtf16(word)));
  }
}

std::u16string FilterHelper::ToDBC(std::u16string_view text) {
  std::u16string plain(text);
  for (char16_t& unit : plain) {
    if (unit == u'\u3000') {
      unit = u' ';
    } else if (unit >= u'！' && unit <= u'～') {
      unit -= kFullWidthShift;
    }
    unit = static_cast<char16_t>(ToLower(unit));
  }
  return plain;
}

// Only ASCII letters, ASCII digits and U+4E00 to U+9FA5 take part in matching. Anything else, such
// as a space or an accented letter, is passed over.
bool FilterHelper::checkSpecialSym(char16_t character) {
  return !isAlphabet(character) && !isNum(character) && !isCHS(character);
}

int FilterHelper::Check(std::u16string_view text, int cursor) const {
  const int end = wordNodes ? wordNodes->checkAndGetEndIndex(text, cursor, checkSpecialSym) : -1;
  // The length counts from the cursor, including symbols passed over before the first letter: with
  // "bad" listed, "--b.a.d" ends at 6 and has length 7.
  return end < 0 ? 0 : end - cursor + 1;
}

std::vector<FilterHelper::RNode> FilterHelper::Scan(std::u16string_view source, int filterNum) const {
  const std::u16string text = ToDBC(source);
  std::vector<RNode> nodes;
  for (int cursor = 0; cursor < std::ssize(text);) {
    const int digits = CheckNumberSeq(text, cursor, filterNum);
    // Digits come first; a run that is too short can still be part of a listed word.
    const int length = digits > 0 ? digits : Check(text, cursor);
    if (length > 0) {
      nodes.push_back({cursor, length, digits > 0 ? RNode::kDigits : RNode::kWord});
    }
    // Jumping over a find keeps the nodes in ascending order and free of overlaps, as
    // replaceString needs. Without a find the cursor still advances by one.
    cursor += std::max(length, 1);
  }
  return nodes;
}

// From the back, so that the positions still to come stay true.
std::string FilterHelper::replaceString(std::u16string text, std::span<const RNode> nodes,
                                        const auto& replacement) {
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    text.replace(node->start, node->len, replacement(*node));
  }
  return FromUtf16(text);
}

std::string FilterHelper::FilterWithChar(std::string_view sourceText, char16_t replaceChar, int filterNum,
                                         std::optional<std::string_view> numReplace) const {
  const std::u16string text = ToUtf16(sourceText);
  return replaceString(text, Scan(text, filterNum), [&](const RNode& node) {
    // The mask is as long as the stretch, symbols included: "b.a.d" becomes five mask characters.
    return node.type == RNode::kDigits && numReplace ? ToUtf16(*numReplace)
                                                     : std::u16string(node.len, replaceChar);
  });
}

std::string FilterHelper::FilterWithStr(std::string_view sourceText, std::string_view replaceStr,
                                        int filterNum, std::optional<std::string_view> numReplace) const {
  const std::u16string text = ToUtf16(sourceText);
  return replaceString(text, Scan(text, filterNum), [&](const RNode& node) {
    return ToUtf16(node.type == RNode::kDigits ? numReplace.value_or(replaceStr) : replaceStr);
  });
}

// A digit run counts as much as a word does, so this can be true even without a dictionary.
bool FilterHelper::CheckBadWord(std::string_view sourceText, int filterNum) const {
  return !Scan(ToUtf16(sourceText), filterNum).empty();
}

}  // namespace quibbet
