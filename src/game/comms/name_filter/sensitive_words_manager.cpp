/*
 * Masks listed words in player text by two separate routes. In the first, OnStart fills the shared
 * FilterHelper dictionary from the word list, and Filter hands each message to that helper. The
 * second builds a character trie in `map` from the words of ReadTxtByLine, and GetBadWord then
 * walks the text, asking CheckBadWord at each position how long a match is.
 */
#include "game/comms/name_filter/sensitive_words_manager.h"

#include "engine/core/text.h"

namespace quibbet {
namespace {

constexpr char16_t kMask = u'*';
constexpr int kShortestDigitRun = 5;
constexpr int kShortestMatch = 1;

std::vector<std::string> LinesOf(const TextAsset& asset) {
  // A CRLF line end becomes two breaks, and the empty entry between them goes out with the blank
  // lines: "ab\r\ncd" gives "ab" and "cd".
  std::vector<std::string> lines = Split(ReplaceAll(asset.text, "\r", "\n"), '\n');
  std::erase(lines, "");
  return lines;
}

}  // namespace

void SensitiveWordsManager::OnStart() {
  if (SensitiveWordsList) {
    FilterHelper::Instance().InitDictionary(LinesOf(*SensitiveWordsList));
  }
}

std::string SensitiveWordsManager::Filter(std::string_view message) {
  return FilterHelper::Instance().FilterWithChar(message, kMask, kShortestDigitRun, "a");
}

std::set<std::string> SensitiveWordsManager::ReadTxtByLine(const TextAsset& asset) {
  const std::vector<std::string> lines = LinesOf(asset);
  return {lines.begin(), lines.end()};
}

void SensitiveWordsManager::AddBadWordToHashMap(const std::set<std::string>& words) {
  for (const std::string& word : words) {
    map.Add(ToUtf16(word));
  }
}

std::string SensitiveWordsManager::GetBadWord(std::string_view text, int matchType, const WordNode& map) {
  std::u16string units = ToUtf16(text);
  for (int cursor = 0; cursor < std::ssize(units);) {
    const int length = CheckBadWord(units, cursor, matchType, map);
    // The mask has as many UTF-16 units as the match, so later positions do not shift. Where
    // nothing matches, the length is 0 and the cursor must still move on by one.
    units.replace(cursor, length, length, kMask);
    cursor += std::max(length, 1);
  }
  return FromUtf16(units);
}

int SensitiveWordsManager::CheckBadWord(std::u16string_view text, int beginIndex, int matchType,
                                        const WordNode& map) {
  int length = 0;
  const WordNode* current = &map;
  for (int i = beginIndex; i < std::ssize(text) && current->node.contains(text[i]); ++i) {
    current = &current->node.at(text[i]);
    if (current->isEnd) {
      // Remembers the last complete word while the walk goes on. With "ab" and "abcd" listed,
      // "abcx" gives 2, although the walk gets as far as "c".
      length = i - beginIndex + 1;
      if (matchType == kShortestMatch) {
        break;
      }
    }
  }
  return length;
}

}  // namespace quibbet
