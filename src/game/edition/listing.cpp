#include "game/edition/listing.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "game/edition/edition_settings.h"

namespace quibbet {

std::optional<std::string> ListingAddress(const EditionSettings& settings) {
  struct Channel {
    std::string_view mark;
    int site;
    std::string_view server;
  };
  // The first match wins: the other game's identifier itself contains "savu".
  const Channel channels[] = {{".pelta", 50, settings.firstListingServer},
                              {".dunmere.gamecenter", 51, settings.firstListingServer},
                              {".zu", 52, settings.firstListingServer},
                              {settings.otherGameIdentifier, 98, settings.secondListingServer},
                              {"savu", 123, settings.secondListingServer}};
  const auto channel = std::ranges::find_if(channels, [&](const Channel& candidate) {
    return !candidate.mark.empty() && Contains(settings.applicationIdentifier, candidate.mark);
  });
  if (channel == std::end(channels) || channel->server.empty()) {
    return std::nullopt;
  }
  return fmt::format("http://{}/uppic/Home/Index/index/sid/{}", channel->server, channel->site);
}

std::optional<std::string> ListingText(std::string_view body) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (body.size() < kByteOrderMark.size()) {
    return std::nullopt;
  }
  return EncodeUtf8(DecodeUtf8(body.substr(body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0)));
}

Listing::Listing(std::string_view text) {
  try {
    entries_ = nlohmann::json::parse(text).get<decltype(entries_)>();
  } catch (const nlohmann::json::exception& error) {
    error_ = error.what();
  }
}

std::optional<std::string> Listing::Value(int entry, const std::string& key) const {
  if (entry < 0 || entry > last() || !entries_[entry].contains(key)) {
    return std::nullopt;
  }
  return entries_[entry].at(key);
}

std::vector<int> Listing::Tickets() const {
  constexpr int kMostTickets = 10;
  std::vector<int> tickets;
  for (int entry = 0; entry <= last(); ++entry) {
    const int weight = ParseInteger(Value(entry, "jifen").value_or("")).value_or(0);
    const int left = kMostTickets - static_cast<int>(tickets.size());
    tickets.insert(tickets.end(), std::clamp(weight, 0, left), entry);
  }
  return tickets;
}

std::optional<int> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

AdInterval ReportedInterval(std::string_view code, bool inListedCity) {
  constexpr AdInterval kIntervals[] = {{360, 6}, {300, 5}, {240, 4}, {180, 3}, {150, 2}, {60, 0}};
  constexpr AdInterval kDefault{120, 1};
  const auto first = std::ranges::find_if(kIntervals, [&](AdInterval interval) {
    return inListedCity || Contains(code, std::to_string(interval.digit));
  });
  return first != std::end(kIntervals) ? *first : kDefault;
}

}  // namespace quibbet
