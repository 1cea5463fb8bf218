#pragma once

#include <memory>
#include <optional>

#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/video_player.h"

struct SDL_Surface;

namespace platform {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The pixels as SDL sees them. They are not copied, and must outlive it.
Surface SurfaceOver(engine::Pixels& pixels);

/// None when the picture is broken, and when a file holds more than its measure tells (picture_file.h). A
/// drawing (SVG) is made as large as fits `size`, unless that is empty; other pictures have only their own
/// size.
std::optional<engine::Pixels> Decode(const engine::Picture& picture, engine::Resolution size = {});

/// The size that a drawing declares; none for any other picture.
std::optional<engine::Vec2> DrawingSize(const engine::Picture& picture);

/// The frames of an animated GIF; none when it is broken, or holds more than its measure tells.
std::optional<engine::Film> DecodeFilm(const engine::Picture& picture);

/// The content of a PNG file; none when it cannot be made.
std::optional<std::string> EncodePng(const engine::Pixels& pixels);

/// Lets the game itself decode and encode pictures and films.
void AttachPictureCodecs(engine::Engine& engine);

/// Multiplies the colours by their alpha, so that filtering drags no colour out of invisible pixels.
void Premultiply(engine::Pixels& pixels);

/// The next mipmap: half as wide and high, but at least one pixel.
engine::Pixels Halved(const engine::Pixels& pixels);

}  // namespace platform
