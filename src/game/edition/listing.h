#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The promotion listing: where it is, and what it says. Any bytes may be given as its text.
namespace quibbet {

struct EditionSettings;

/// The address of the listing for the application's store channel. None without a channel or a server.
std::optional<std::string> ListingAddress(const EditionSettings& settings);

/// A body as valid UTF-8, without its byte-order mark. None for one that is too short to be a listing.
std::optional<std::string> ListingText(std::string_view body);

/// Entries that map keys to texts. The first four also carry the edition's configuration.
class Listing {
 public:
  /// A text that is no JSON array of objects of strings gives no entries, and an error.
  explicit Listing(std::string_view text);

  const std::string& error() const { return error_; }
  bool empty() const { return entries_.empty(); }
  /// The index of the last entry.
  int last() const { return static_cast<int>(entries_.size()) - 1; }

  /// None when there is no such entry, or it has no such key.
  std::optional<std::string> Value(int entry, const std::string& key) const;

  /// The lots of the random choice: each entry's index as often as its weight says, ten at most in all.
  std::vector<int> Tickets() const;

 private:
  std::vector<std::map<std::string, std::string>> entries_;
  std::string error_;
};

/// A whole 32-bit decimal number, which may have a sign and white space around it.
std::optional<int> ParseInteger(std::string_view text);

/// The time between ads that the host is told, and the digit that stands for it.
struct AdInterval {
  int seconds;
  int digit;

  bool operator==(const AdInterval&) const = default;
};

/// Unlike the match's own timer, this looks for its digits anywhere in the ads-configuration code.
AdInterval ReportedInterval(std::string_view code, bool inListedCity);

}  // namespace quibbet
