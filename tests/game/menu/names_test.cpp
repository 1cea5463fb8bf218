/*
 * Tests the word filter, the nickname draw, the shipped nickname lists and the tool that writes
 * name libraries. A test builds its components in a fresh world, hands them text assets made in
 * memory or lets the menu scene load the shipped ones, and runs frames or wakes the world before
 * it checks results. The filter is reached through static calls, so what it returns depends on
 * which manager the world holds by then. The look-alike rule for nicknames is written here, and is
 * itself checked on known pairs before it judges the shipped lists.
 */
#include <algorithm>
#include <numeric>
#include <utility>

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "game/comms/name_filter/sensitive_words_manager.h"
#include "game/frontend/names/name_library_create.h"
#include "game/frontend/names/nick_name_manager.h"
#include "scenes/menu/menu.h"
#include "support/test_engine.h"

namespace quibbet {
namespace {

std::shared_ptr<const TextAsset> Lines(std::string text) {
  return std::make_shared<const TextAsset>(std::move(text));
}

// The fewest characters to put in, take out or change to turn one text into the other.
std::size_t Edits(std::u32string_view a, std::u32string_view b) {
  // One row of the edit-distance table is kept: after pass i, row[j] is the distance between the
  // first i characters of `a` and the first j of `b`.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = std::exchange(row[0], i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The minimum is worked out before row[j] is overwritten, so row[j] is still the value from
      // the pass before, row[j - 1] is already this pass's, and `diagonal` is the old row[j - 1].
      diagonal =
          std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])}));
    }
  }
  return row.back();
}

// English words stand apart by spaces; a Chinese nickname is two words joined by 的.
std::vector<std::u32string> WordsOf(std::u32string_view name) {
  // Starting with one empty word keeps back() valid when the name opens with a letter.
  std::vector<std::u32string> words(1);
  for (const char32_t character : name) {
    if (character == U' ' || character == U'的') {
      words.emplace_back();
    } else {
      words.back() += ToLower(character);
    }
  }
  // Leading or doubled separators leave empty words, which would compare equal and make unrelated
  // names look alike.
  std::erase(words, std::u32string());
  return words;
}

// Two names that a glance could mix up at one table: one letter apart, or sharing a word, or with words of
// three letters or more that are one letter apart ("Shy" and "Sly").
bool LookAlike(std::string_view first, std::string_view second) {
  // Compared as code points, a changed Chinese character is one edit; as UTF-8 bytes it could be
  // up to three.
  const std::u32string a = DecodeUtf8(ToLower(first));
  const std::u32string b = DecodeUtf8(ToLower(second));
  if (Edits(a, b) <= 1) {
    return true;
  }
  for (const std::u32string& x : WordsOf(a)) {
    for (const std::u32string& y : WordsOf(b)) {
      // The length floor keeps "Lucky Jo" and "Tipsy Mo" apart, though Jo and Mo are one letter
      // apart.
      if (x == y || (x.size() >= 3 && y.size() >= 3 && Edits(x, y) <= 1)) {
        return true;
      }
    }
  }
  return false;
}

class Names : public testing::Test {
 protected:
  template <class T>
  T& Add() {
    return game.world().Create("Subject").Add<T>();
  }

  support::TestEngine game;
};

TEST_F(Names, TheFilterMasksListedWordsAndLongNumbers) {
  // Must run before a list exists. The run of five digits becomes a single "a".
  EXPECT_EQ(SensitiveWordsManager::Filter("ab 12345"), "ab a")
      << "without a list only the digit rule applies";
  Add<SensitiveWordsManager>().SensitiveWordsList = Lines("ＡB\r\n\rabc\n坏人\n88\nix");
  game.StepFrames(2);

  // Where "ab" and "abc" both fit, the shorter wins: "abc" gives "**c". Separators inside or just
  // before a word are masked with it, and an emoji there takes two stars, so "a😀b" gives four.
  // Four digits stay, five or more shrink to "a".
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"", ""},
      {"abc", "**c"},
      {"A.b", "***"},
      {"x ab", "x***"},
      {"ＸＡＢｙ", "Ｘ**ｙ"},
      {"好坏-人", "好***"},
      {"1234", "1234"},
      {"x1234567y", "xay"},
      {"1882", "1**2"},
      {"１２３４５ab", "a**"},
      {"İİzab", "İİz**"},
      {"İx", "**"},
      {"😀zab😀", "😀z**😀"},
      {"a😀b", "****"},
      {"12345z67890ab", "aza**"},
  };
  for (const auto& [typed, filtered] : kCases) {
    EXPECT_EQ(SensitiveWordsManager::Filter(typed), filtered);
  }

  const FilterHelper& filter = FilterHelper::Instance();
  // Each match becomes one whole replacement, so "ab" and "123" give two; FilterWithChar repeats
  // its character along the match instead.
  EXPECT_EQ(filter.FilterWithStr("zab123z", "[word]", 3, {}), "z[word][word]z");
  EXPECT_EQ(filter.FilterWithChar("123 9", u'#', 1, {}), "### 9");
  EXPECT_FALSE(filter.CheckBadWord("123456", 0));
}

TEST_F(Names, ThePlainMatcherTakesTheShortestOrTheLongestWord) {
  auto& words = Add<SensitiveWordsManager>();
  words.AddBadWordToHashMap(SensitiveWordsManager::ReadTxtByLine({"ab\nabcd"}));
  EXPECT_EQ(SensitiveWordsManager::GetBadWord("abcd abc Ab", 1, words.map), "**cd **c Ab");
  // In mode 2 "abc" still masks only "ab", the longest listed word it contains. "Ab" stays because
  // this matcher, unlike Filter, minds case.
  EXPECT_EQ(SensitiveWordsManager::GetBadWord("abcd abc Ab", 2, words.map), "**** **c Ab");
}

TEST_F(Names, NicknamesFollowTheLanguageAndNeverCopyThePlayer) {
  auto& nicknames = Add<NickNameManager>();
  nicknames.NickTxt_EN = Lines("Ace\n");
  nicknames.NickTxt_ZH = Lines("海鸥\n");
  game.world().Wake();

  for (int draw = 0; draw < 45; ++draw) {
    ASSERT_EQ(nicknames.GetNickBySystem(), "Ace");
  }
  // Each draw uses up an entry: 50 less 45 leaves 5.
  EXPECT_EQ(nicknames.NameList_EN.size(), 5U);
  game.preferences().SetString("LanguageType", "Chinese");
  EXPECT_EQ(nicknames.GetNickBySystem(), "海鸥");
  EXPECT_EQ(nicknames.NameList_EN.size(), 50U);
  EXPECT_EQ(nicknames.NameList_ZH.size(), 49U);

  game.preferences().SetString("LanguageType", "chinese");
  game.preferences().SetString("PlayerName", "Ace");
  // Lower-case "chinese" falls back to English, where the only name is the player's own, so a
  // number from 0 to 49 must follow it.
  EXPECT_THAT(nicknames.GetNickBySystem(), testing::MatchesRegex("Ace[1-4]?[0-9]"));
}

TEST_F(Names, EveryShippedNicknamePassesTheFilterAndFitsAPlate) {
  scenes::CreateNameServices(game.world());
  game.StepFrames();
  const NickNameManager& nicknames = *NickNameManager::Instance();
  // The texts are joined with nothing between, so the English one must end in a newline or its
  // last name would run into the first Chinese one.
  for (const std::string& name : Split(Trim(nicknames.NickTxt_EN->text + nicknames.NickTxt_ZH->text), '\n')) {
    EXPECT_FALSE(name.empty());
    // One comparison covers both rules: a masked name or one longer than 11 characters comes back
    // changed.
    EXPECT_EQ(FirstCharacters(SensitiveWordsManager::Filter(name), 11), name);
  }
}

TEST_F(Names, NoTwoShippedNicknamesLookAlike) {
  const std::tuple<std::string_view, std::string_view, bool> kPairs[] = {
      {"Shy Otis", "Sly Otis", true},     {"Shy Otis", "Shy Finn", true},
      {"Shy Otis", "Sly Bess", true},     {"Jo", "Mo", true},
      {"Kipper", "skipper", true},        {"微醺的海鸥", "狡猾的海鸥", true},
      {"Cinder", "Copper", false},        {"Lucky Jo", "Tipsy Mo", false},
      {"微醺的海鸥", "狡猾的木偶", false}};
  for (const auto& [first, second, alike] : kPairs) {
    EXPECT_EQ(LookAlike(first, second), alike) << first << " / " << second;
  }

  scenes::CreateNameServices(game.world());
  game.StepFrames();
  const NickNameManager& nicknames = *NickNameManager::Instance();
  for (const auto& asset : {nicknames.NickTxt_EN, nicknames.NickTxt_ZH}) {
    const std::vector<std::string> names = Split(Trim(asset->text), '\n');
    for (auto first = names.begin(); first != names.end(); ++first) {
      // Starting after `first` compares each pair once and no name with itself.
      for (auto second = std::next(first); second != names.end(); ++second) {
        EXPECT_FALSE(LookAlike(*first, *second)) << *first << " / " << *second;
      }
    }
  }
}

TEST_F(Names, TheLibraryToolWritesOneNameToALine) {
  const support::TempDir folder;
  // Numbering and bracketed notes are dropped, but an empty entry stays as a blank line and the
  // space before "(m)" is kept.
  const std::tuple<NameLanguage, std::string, std::string, std::string> kCases[] = {
      {NameLanguage::China, "1)Li,2)Wang,,Zhao", "ChinaNameLibrary.txt", "Li\nWang\n\nZhao"},
      {NameLanguage::Korea, "Tom (m)\nAnn", "KoreaNameLibrary.txt", "Tom \nAnn"}};
  for (const auto& [language, source, file, library] : kCases) {
    auto& tool = Add<NameLibraryCreate>();
    tool.language = language;
    tool.nameTxtSrc = Lines(source);
    tool.direPath = folder.path() / "names";
    game.StepFrames(2);
    EXPECT_EQ(ReadFile(folder.path() / "names" / file), library);
    // This path lies beside "names", not in it, so nothing is there yet; despite its .txt ending
    // it must become a directory.
    tool.CheckDir(folder.path() / file);
    EXPECT_TRUE(is_directory(folder.path() / file));
  }
}

}  // namespace
}  // namespace quibbet
