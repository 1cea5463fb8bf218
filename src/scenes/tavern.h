#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "game/prelude.h"

namespace quibbet::scenes {

/// The room that every scene plays in. docs/assets.md lists its marked places.
struct Tavern {
  Object& room;
  /// Starts as the lamp over the table.
  Lighting& lighting;

  /// Throws AssetError when the room has no such mark.
  Object& Mark(std::string_view name) const { return room.Require(name); }
  /// A camera on a new child of a marked viewpoint, with the angle that it is framed for.
  Camera& AddCamera(std::string_view mark) const;
  /// Points a camera and the key light at the four stools by the bar.
  void FaceTheBar() const;
};

/// Puts the room, its light and its ambience into the scene.
Tavern BuildTavern(World& world);

/// Loops "audio/music/<name>.ogg" while the scene is open.
AudioSource& AddMusic(World& world, std::string_view name);

}  // namespace quibbet::scenes
