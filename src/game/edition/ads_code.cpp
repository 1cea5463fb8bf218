/*
 * Translates an ads-configuration code into AdRules. The first five letters, lower-cased and
 * padded from the default code, each decide one setting by position, while the plane depends on
 * words found anywhere in the code.
 */
#include "game/edition/ads_code.h"

#include <array>

#include "engine/core/text.h"

namespace quibbet {
namespace {

int TimerSeconds(char32_t digit) {
  constexpr std::array kIntervals = {60, 120, 150, 180, 240, 300, 360};
  // The subtraction is unsigned, so a character below '0' wraps to a huge index and gets 120 like
  // any other outside the table. '4' gives 240.
  const std::size_t index = digit - U'0';
  return index < kIntervals.size() ? kIntervals[index] : 120;
}

TimerAdMode TimerMode(char32_t letter) {
  return letter == U'f' ? TimerAdMode::None : letter == U't' ? TimerAdMode::Panel : TimerAdMode::Direct;
}

StartGameADType StartGameType(char32_t letter) {
  return letter >= U'a' && letter <= U'c' ? static_cast<StartGameADType>(letter - U'a')
                                          : StartGameADType::免广广广;
}

int Plane(std::string_view code) {
  using engine::Contains;
  return Contains(code, "review") ? 3 : Contains(code, "nobplus") ? 2 : Contains(code, "nobanner") ? 1 : 0;
}

}  // namespace

AdRules ParseAdsCode(std::string_view code) {
  std::u32string letters = engine::DecodeUtf8(engine::ToLower(code));
  while (letters.size() < kDefaultAdsCode.size()) {
    // The current length is the next missing position: "2t" grows to "2tfaf", which means 150
    // seconds and the panel mode.
    letters += engine::ToLower(kDefaultAdsCode[letters.size()]);
  }
  return {
      .timerSeconds = TimerSeconds(letters[0]),
      .timerMode = TimerMode(letters[1]),
      .offerBeforeShot = letters[2] == U't',
      .startGame = StartGameType(letters[3]),
      .skinChange = letters[4] == U't' && letters.size() == kDefaultAdsCode.size(),
      .plane = Plane(code),
  };
}

}  // namespace quibbet
