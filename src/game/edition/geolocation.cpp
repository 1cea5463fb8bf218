#include "game/edition/geolocation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace quibbet {
namespace {

// The answer's "city", or its `wider` member when the `tested` one names any of the cities.
std::optional<std::string> Place(std::string_view answer, const char* tested,
                                 std::initializer_list<std::string_view> cities, const char* wider) {
  try {
    const auto info = nlohmann::json::parse(answer);
    const auto name = info.at(tested).get<std::string>();
    const bool province = std::ranges::any_of(cities, std::bind_front(engine::Contains, name));
    return info.at(province ? wider : "city").get<std::string>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> PlaceOfIpInfo(std::string_view answer) {
  return Place(answer, "regionName", {"Beijing", "Shanghai", "Chongqing"}, "regionName");
}

std::optional<std::string> PlaceOfIpInfo1(std::string_view answer) {
  return Place(answer, "city", {"北京", "上海", "重庆", "天津"}, "province");
}

std::string PlaceOfText(std::string_view answer, std::string_view city) {
  const std::string text = engine::EncodeUtf8(engine::DecodeUtf8(answer));
  return std::string(engine::Contains(text, city) ? city : engine::Trim(text));
}

}  // namespace quibbet
