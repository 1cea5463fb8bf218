#pragma once

#include <string_view>

namespace engine {

/// The languages that the interface comes in. Any other system language counts as English.
enum class Language { English, Chinese, Russian, Turkish };

/// The language of a locale tag such as "ru_RU.UTF-8" or "zh-Hans".
constexpr Language LanguageOf(std::string_view tag) {
  const std::string_view code = tag.substr(0, tag.find_first_of("_-.@"));
  return code == "zh"   ? Language::Chinese
         : code == "ru" ? Language::Russian
         : code == "tr" ? Language::Turkish
                        : Language::English;
}

/// One text in each language.
struct Translated {
  std::string_view english;
  std::string_view chinese;
  std::string_view russian;
  std::string_view turkish;

  constexpr std::string_view In(Language language) const {
    const std::string_view texts[] = {english, chinese, russian, turkish};
    return texts[static_cast<int>(language)];
  }
};

}  // namespace engine
