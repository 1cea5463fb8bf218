#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace quibbet {

inline constexpr std::string_view kEditionSettingsFile = "edition.jsonc";

/// What differs between store channels: `engine.Service<EditionSettings>()`. A server is a host name, with a
/// port if need be. With none set, no request is made.
struct EditionSettings {
  std::string applicationIdentifier;
  std::string firstListingServer;
  std::string secondListingServer;
  std::string otherGameIdentifier;
  std::array<std::string, 3> geolocationHosts;
  /// The nine digits that a public room carries in its password field.
  std::string publicRoomMarker = "000000000";
};

/// Reads the settings file of the data folder, or else the one among the assets, into the engine's settings.
/// A file that is not well formed is logged and changes nothing. To be called before the edition object
/// wakes.
void LoadEditionSettings(Engine& engine);

}  // namespace quibbet
