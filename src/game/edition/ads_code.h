#pragma once

#include <string_view>

namespace quibbet {

inline constexpr std::string_view kDefaultAdsCode = "4AFAF";

/// Each name spells four successive starts: 免 is a free one, 广 one after an ad.
enum class StartGameADType { 免免免免, 免广免广, 广广广广, 免广广广 };

enum class TimerAdMode { None, Panel, Direct };

/// What an ads-configuration code asks for.
struct AdRules {
  int timerSeconds;
  TimerAdMode timerMode;
  bool offerBeforeShot;
  StartGameADType startGame;
  bool skinChange;
  /// 3 under review, 2 for "nobplus", 1 for "nobanner", else 0.
  int plane;

  bool operator==(const AdRules&) const = default;
};

/// Reads a code. One that is too short takes each missing position from the default code.
AdRules ParseAdsCode(std::string_view code);

}  // namespace quibbet
