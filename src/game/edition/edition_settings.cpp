#include "game/edition/edition_settings.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace quibbet {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EditionSettings, applicationIdentifier, firstListingServer,
                                                secondListingServer, otherGameIdentifier, geolocationHosts,
                                                publicRoomMarker)

namespace {

EditionSettings Parse(const std::string& text) {
  constexpr bool kIgnoreComments = true;
  auto settings = nlohmann::json::parse(text, nullptr, true, kIgnoreComments).get<EditionSettings>();
  const std::string& marker = settings.publicRoomMarker;
  if (marker.size() != EditionSettings().publicRoomMarker.size() ||
      marker.find_first_not_of("0123456789") != std::string::npos) {
    throw StorageError("publicRoomMarker is not nine digits");
  }
  return settings;
}

}  // namespace

void LoadEditionSettings(Engine& engine) {
  std::filesystem::path file = engine.DataPath(kEditionSettingsFile);
  try {
    if (!std::filesystem::exists(file)) {
      file = engine.assets().Locate(kEditionSettingsFile);
    }
    engine.Service<EditionSettings>() = Parse(ReadFile(file));
  } catch (const std::exception& error) {
    LogWarning("The edition's settings in {} are not used: {}", file.string(), error.what());
  }
}

}  // namespace quibbet
