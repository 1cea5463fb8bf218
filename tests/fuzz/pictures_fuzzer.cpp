// The input is a picture file, as a promotion listing's server sends it or as the banner's cache gives it
// back at the next start: still or animated. It goes the way the game takes such a file: the measure that
// decides whether it is decoded at all, the decoders of pictures and films, the texture's mipmaps, and the
// PNG that the cache keeps.

#include <algorithm>

#include "engine/render/picture_file.h"
#include "engine/render/video_player.h"
#include "fuzz/harness.h"
#include "game/edition/banner_files.h"
#include "platform/render/picture_decoder.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;

// The decoders keep nothing between files, so one engine serves every input.
struct Codecs {
  Codecs() { platform::AttachPictureCodecs(game); }

  support::TestEngine game;
  const PictureCodec& pictures = game.Service<PictureCodec>();
  const FilmDecoder& films = game.Service<FilmDecoder>();
};

// The measure is what keeps a hostile file from unpacking to more than a banner may hold.
bool WithinMeasure(const Pixels& pixels, const PictureExtent& extent) {
  return pixels.width > 0 && pixels.height > 0 && pixels.width <= extent.width &&
         pixels.height <= extent.height &&
         pixels.rgba.size() == std::size_t{4} * pixels.width * pixels.height;
}

void Texture(Pixels pixels) {
  platform::Premultiply(pixels);
  while (std::max(pixels.width, pixels.height) > 1) {
    const Pixels half = platform::Halved(pixels);
    fuzz::Require(half.rgba.size() == std::size_t{4} * half.width * half.height, "a mipmap is whole");
    pixels = half;
  }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Codecs codecs;
  const std::string file(fuzz::AsText(data, size));
  if (!FitsBanner(file)) {
    return 0;
  }
  const PictureExtent extent = *MeasurePicture(file);

  if (std::optional<Pixels> still = codecs.pictures.decode(*Picture::FromBytes(file))) {
    fuzz::Require(WithinMeasure(*still, extent), "a picture is no larger than measured");
    const std::optional<std::string> cached = codecs.pictures.encodePng(*still);
    fuzz::Require(cached && FitsBanner(*cached), "what the cache keeps is read back at the next start");
    const std::optional<Pixels> again = codecs.pictures.decode(*Picture::FromBytes(*cached));
    fuzz::Require(again && again->width == still->width && again->rgba == still->rgba,
                  "the cache keeps the picture as it was");
    Texture(std::move(*still));
  }

  if (std::optional<Film> film = codecs.films.decode(*Picture::FromBytes(file))) {
    fuzz::Require(!film->empty() && std::ssize(*film) <= extent.frames,
                  "a film has no more frames than measured");
    for (const auto& [frame, seconds] : *film) {
      fuzz::Require(WithinMeasure(std::get<Pixels>(frame->source()), extent) && seconds > 0,
                    "a frame is no larger than measured, and lasts");
    }
  }
  return 0;
}
