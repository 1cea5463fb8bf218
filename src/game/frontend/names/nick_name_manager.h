#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace quibbet {

/// The preference that holds the human's name.
inline constexpr std::string_view kPlayerNameKey = "PlayerName";

/// Draws nicknames, for the bots and as a proposal to the player, from a pool that it refills as it runs low.
class NickNameManager : public Component {
 public:
  static constexpr int kPoolSize = 50;

  static NickNameManager* Instance() { return InstanceOf<NickNameManager>().Get(); }

  /// One nickname to a line.
  std::shared_ptr<const TextAsset> NickTxt_ZH;
  std::shared_ptr<const TextAsset> NickTxt_EN;
  /// How many are left in the pool in use.
  int curNickPoolNum = kPoolSize;
  std::vector<std::string> NameList_ZH;
  std::vector<std::string> NameList_EN;

  /// A name that equals the player's own gets a number appended.
  std::string GetNickBySystem();

  void InitNickPool();
  void ClearAll();
  int GetValidID() { return random().Range(0, curNickPoolNum); }

 private:
  void OnAwake() override;
};

}  // namespace quibbet
