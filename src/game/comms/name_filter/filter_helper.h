#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace quibbet {

// The filter counts in UTF-16 code units, so a character beyond U+FFFF takes two masks.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// A node of a tree of words, one level for each code unit.
struct WordNode {
  std::map<char16_t, WordNode> node;
  bool isEnd = false;

  void Add(std::u16string_view word);
  /// Where the shortest word that starts at `cursor` ends, passing over the units that `skip` accepts; or -1.
  int checkAndGetEndIndex(std::u16string_view sourceDBCText, int cursor, bool (*skip)(char16_t)) const;
};

/// Finds listed words in a text whatever their case and width and whatever symbols lie between their letters,
/// and finds runs of at least `filterNum` digits (none when that is 0 or less). Until it has a dictionary it
/// finds only digits.
class FilterHelper {
 public:
  static FilterHelper& Instance() { return Engine::Current().Service<FilterHelper>(); }

  /// Only the first call of a run has any effect.
  void InitDictionary(std::span<const std::string> words);

  /// Masks each unit of a word. A digit run becomes `numReplace`, or is masked when there is none.
  std::string FilterWithChar(std::string_view sourceText, char16_t replaceChar, int filterNum,
                             std::optional<std::string_view> numReplace) const;
  /// Replaces each word as a whole. A digit run becomes `numReplace`, or `replaceStr` when there is none.
  std::string FilterWithStr(std::string_view sourceText, std::string_view replaceStr, int filterNum,
                            std::optional<std::string_view> numReplace) const;
  bool CheckBadWord(std::string_view sourceText, int filterNum) const;

  /// Full-width forms to ASCII, and all to lower case. Every unit keeps its position.
  static std::u16string ToDBC(std::u16string_view text);
  static bool checkSpecialSym(char16_t character);

 private:
  // One stretch to be replaced.
  struct RNode {
    enum Type { kWord, kDigits };

    int start;
    int len;
    Type type;
  };

  std::vector<RNode> Scan(std::u16string_view source, int filterNum) const;
  int Check(std::u16string_view text, int cursor) const;
  static std::string replaceString(std::u16string text, std::span<const RNode> nodes,
                                   const auto& replacement);

  std::optional<WordNode> wordNodes;
};

}  // namespace quibbet
