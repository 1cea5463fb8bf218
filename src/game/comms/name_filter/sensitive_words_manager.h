#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "game/comms/name_filter/filter_helper.h"

namespace quibbet {

/// Loads the word list that player names are filtered against.
class SensitiveWordsManager : public Component {
 public:
  static SensitiveWordsManager* Instance() { return InstanceOf<SensitiveWordsManager>().Get(); }

  /// One entry to a line.
  std::shared_ptr<const TextAsset> SensitiveWordsList;

  /// Masks listed words with '*', and turns each run of five or more digits (a telephone number, say) into
  /// "a".
  static std::string Filter(std::string_view message);

  // A plainer matcher, which takes the text letter for letter. Match type 1 stops at the first complete
  // word; any other takes the longest.

  WordNode map;

  static std::set<std::string> ReadTxtByLine(const TextAsset& asset);
  void AddBadWordToHashMap(const std::set<std::string>& words);
  static std::string GetBadWord(std::string_view text, int matchType, const WordNode& map);
  /// The length of the word that starts at `beginIndex`, or 0.
  static int CheckBadWord(std::u16string_view text, int beginIndex, int matchType, const WordNode& map);

 private:
  void OnAwake() override { InstanceOf<SensitiveWordsManager>() = this; }
  void OnStart() override;
};

}  // namespace quibbet
