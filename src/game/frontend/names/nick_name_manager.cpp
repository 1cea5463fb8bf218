/*
 * Fills a Chinese and an English pool together and hands out entries from the one that fits the
 * language preference. Both share one count, which falls with a draw from either, so after a
 * change of language it can lie below the size of the pool in use.
 */
#include "game/frontend/names/nick_name_manager.h"

#include "engine/core/text.h"

namespace quibbet {
namespace {

constexpr int kRefillAt = 5;
constexpr int kSuffixLimit = 50;

// The line feed that ends a file does not begin another, empty nickname.
std::vector<std::string> LinesOf(const std::shared_ptr<const TextAsset>& asset) {
  std::string_view text = asset ? asset->text : std::string_view();
  if (text.ends_with('\n')) {
    text.remove_suffix(1);
  }
  return Split(text, '\n');
}

}  // namespace

void NickNameManager::OnAwake() {
  InstanceOf<NickNameManager>() = this;
  InitNickPool();
}

void NickNameManager::InitNickPool() {
  const std::vector<std::string> chinese = LinesOf(NickTxt_ZH);
  const std::vector<std::string> english = LinesOf(NickTxt_EN);
  for (int i = 0; i < curNickPoolNum; ++i) {
    // Each pick is independent, so a pool can hold the same name twice.
    NameList_ZH.push_back(random().Pick(chinese));
    NameList_EN.push_back(random().Pick(english));
  }
}

void NickNameManager::ClearAll() {
  NameList_ZH.clear();
  NameList_EN.clear();
}

std::string NickNameManager::GetNickBySystem() {
  const Preferences& preferences = engine().preferences();
  auto& pool = preferences.GetString("LanguageType", "English") == "Chinese" ? NameList_ZH : NameList_EN;
  // A pool of 50 serves 45 draws, and the next call refills it. The second test catches a pool
  // shorter than the count, where GetValidID could point past the end.
  if (curNickPoolNum <= kRefillAt || std::ssize(pool) < curNickPoolNum) {
    // Set before InitNickPool, which takes from it how many names to pick.
    curNickPoolNum = kPoolSize;
    ClearAll();
    InitNickPool();
  }
  const auto entry = pool.begin() + GetValidID();
  std::string nickname = std::move(*entry);
  pool.erase(entry);
  --curNickPoolNum;
  if (nickname == preferences.GetString(kPlayerNameKey)) {
    nickname += std::to_string(random().Range(0, kSuffixLimit));
  }
  return nickname;
}

}  // namespace quibbet
