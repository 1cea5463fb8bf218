#pragma once

#include <array>
#include <string>

namespace quibbet {

/// What differs between store channels: `engine.Service<EditionSettings>()`. With no address set, no request
/// is made.
struct EditionSettings {
  std::string applicationIdentifier;
  std::string listingServer;
  std::string standbyListingServer;
  std::string otherGameIdentifier;
  std::array<std::string, 3> geolocationHosts;
  /// The nine digits that a public room carries in its password field.
  std::string publicRoomMarker = "000000000";
};

}  // namespace quibbet
