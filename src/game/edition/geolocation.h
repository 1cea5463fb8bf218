#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reduces what the geolocation services answer to one place name. Any bytes may be given.
namespace quibbet {

/// The first service's city, or its region for the cities that are provinces. None for a broken answer.
std::optional<std::string> PlaceOfIpInfo(std::string_view answer);

/// The same for the second service, which answers in Chinese.
std::optional<std::string> PlaceOfIpInfo1(std::string_view answer);

/// The third service answers in free text: `city` when that names it, else the whole text.
std::string PlaceOfText(std::string_view answer, std::string_view city);

}  // namespace quibbet
