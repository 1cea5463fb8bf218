#include "platform/render/picture_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include <SDL_image.h>

#include "engine/engine.h"
#include "engine/render/picture_file.h"
#include "platform/render/gif_decoder.h"

namespace platform {
namespace {

using engine::Picture;
using engine::Pixels;

using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// SDL's decoders of PNG and JPEG files allocate at once what a file's header asks for. So while a measured
// file is decoded, SDL may allocate on that thread only as much as such a file can need; past that, its
// allocations fail, and so does the decoding. GIF files never reach SDL: they have a decoder of their own.
struct Decoding {
  std::size_t left = 0;
  bool refused = false;
};
thread_local std::optional<Decoding> decoding;

struct Allocator {
  SDL_malloc_func malloc;
  SDL_calloc_func calloc;
  SDL_realloc_func realloc;
  SDL_free_func free;
};

const Allocator& Original() {
  static const Allocator original = [] {
    Allocator functions{};
    SDL_GetOriginalMemoryFunctions(&functions.malloc, &functions.calloc, &functions.realloc, &functions.free);
    return functions;
  }();
  return original;
}

bool Spend(std::size_t count, std::size_t size) {
  if (!decoding) {
    return true;
  }
  if (size != 0 && count > decoding->left / size) {
    decoding->refused = true;
    return false;
  }
  decoding->left -= count * size;
  return true;
}

// Memory taken through these goes back through the originals, so they may be put in place at any time.
void InstallAllocator() {
  static const int installed = SDL_SetMemoryFunctions(
      [](std::size_t size) { return Spend(1, size) ? Original().malloc(size) : nullptr; },
      [](std::size_t count, std::size_t size) {
        return Spend(count, size) ? Original().calloc(count, size) : nullptr;
      },
      [](void* memory, std::size_t size) {
        return Spend(1, size) ? Original().realloc(memory, size) : nullptr;
      },
      Original().free);
  static_cast<void>(installed);
}

// The most that SDL may allocate while it decodes a file of that measure.
std::size_t DecodingAllowance(const engine::PictureExtent& extent) {
  // For each pixel: the picture as read, the surface it is made into, and that surface's conversion.
  constexpr std::size_t kBytesPerPixel = 1 + 4 + 4;
  constexpr std::size_t kSlack = 1 << 20;  // the decoder's own tables
  return kBytesPerPixel * extent.width * extent.height + kSlack;
}

// Lasts as long as a decoding of one picture file, from which it takes its measure. None for the game's own
// files, which are read from the disk, and for what cannot be measured.
class Allowance {
 public:
  explicit Allowance(const Picture& picture) {
    const auto* encoded = std::get_if<Picture::Encoded>(&picture.source());
    extent_ = encoded ? engine::MeasurePicture(encoded->bytes) : std::nullopt;
    if (extent_) {
      InstallAllocator();
      decoding.emplace().left = DecodingAllowance(*extent_);
    }
  }
  Allowance(const Allowance&) = delete;
  Allowance& operator=(const Allowance&) = delete;
  ~Allowance() { decoding.reset(); }

  // Past its allowance, or where the measure saw less, the decoder found no picture of that file.
  bool Failed(int width, int height) const {
    return extent_ && (decoding->refused || width > extent_->width || height > extent_->height);
  }

 private:
  std::optional<engine::PictureExtent> extent_;
};

// None for plain pixels, and for a file that cannot be opened.
Stream Open(const Picture& picture) {
  if (const auto* file = std::get_if<std::filesystem::path>(&picture.source())) {
    return Stream(SDL_RWFromFile(file->c_str(), "rb"));
  }
  if (const auto* encoded = std::get_if<Picture::Encoded>(&picture.source())) {
    return Stream(SDL_RWFromConstMem(encoded->bytes.data(), static_cast<int>(encoded->bytes.size())));
  }
  return nullptr;
}

// The content of a GIF file, from the disk or from memory; none for any other picture. The stream is left at
// its start.
std::optional<std::string> GifContent(const Picture& picture, SDL_RWops* stream) {
  std::array<char, 3> head{};
  const std::size_t read = SDL_RWread(stream, head.data(), 1, head.size());
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  if (!IsGif(std::string_view(head.data(), read))) {
    return std::nullopt;
  }
  if (const auto* encoded = std::get_if<Picture::Encoded>(&picture.source())) {
    return encoded->bytes;
  }
  std::string content(std::max<Sint64>(SDL_RWsize(stream), 0), '\0');
  content.resize(SDL_RWread(stream, content.data(), 1, content.size()));
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  return content;
}

std::optional<Pixels> ToPixels(SDL_Surface* source) {
  if (source == nullptr) {
    return std::nullopt;
  }
  Pixels pixels{source->w, source->h, std::vector<std::uint8_t>(std::size_t{4} * source->w * source->h)};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, nullptr, SurfaceOver(pixels).get(), nullptr);
  return pixels;
}

// The number at that place in an attribute's list of numbers, or 0.
float AttributeNumber(std::string_view tag, std::string_view opening, int place) {
  std::size_t at = tag.find(opening);
  if (at == std::string_view::npos) {
    return 0;
  }
  float number = 0;
  at += opening.size();
  for (int i = 0; i <= place && at < tag.size(); ++i) {
    at = std::from_chars(&tag[at], tag.data() + tag.size(), number).ptr - tag.data() + 1;
  }
  return number;
}

}  // namespace

Surface SurfaceOver(Pixels& pixels) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                             pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

std::optional<Pixels> Decode(const Picture& picture, engine::Resolution size) {
  if (const auto* pixels = std::get_if<Pixels>(&picture.source())) {
    return *pixels;
  }
  const Stream stream = Open(picture);
  if (!stream) {
    return std::nullopt;
  }
  if (const std::optional<std::string> gif = GifContent(picture, stream.get())) {
    std::optional<std::vector<GifFrame>> first = DecodeGif(*gif, 1);
    return first ? std::optional(std::move(first->front().pixels)) : std::nullopt;
  }
  const Allowance allowed(picture);
  const Surface surface(IMG_isSVG(stream.get()) ? IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height)
                                                : IMG_Load_RW(stream.get(), 0),
                        SDL_FreeSurface);
  if (surface && allowed.Failed(surface->w, surface->h)) {
    return std::nullopt;
  }
  return ToPixels(surface.get());
}

std::optional<engine::Vec2> DrawingSize(const Picture& picture) {
  const Stream stream = Open(picture);
  if (!stream || !IMG_isSVG(stream.get())) {
    return std::nullopt;
  }
  std::array<char, 4096> head{};
  std::string_view tag(head.data(), SDL_RWread(stream.get(), head.data(), 1, head.size()));
  tag.remove_prefix(std::min(tag.find("<svg"), tag.size()));
  tag = tag.substr(0, tag.find('>'));

  engine::Vec2 size(AttributeNumber(tag, " width=\"", 0), AttributeNumber(tag, " height=\"", 0));
  if (size.x <= 0 || size.y <= 0) {
    size = {AttributeNumber(tag, "viewBox=\"", 2), AttributeNumber(tag, "viewBox=\"", 3)};
  }
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::optional<engine::Film> DecodeFilm(const Picture& picture) {
  constexpr int kUsualDelay = 100;  // milliseconds, for a frame that gives none
  const Stream stream = Open(picture);
  const std::optional<std::string> gif = stream ? GifContent(picture, stream.get()) : std::nullopt;
  std::optional<std::vector<GifFrame>> frames = gif ? DecodeGif(*gif) : std::nullopt;
  if (!frames) {
    return std::nullopt;
  }
  engine::Film film;
  film.reserve(frames->size());
  for (GifFrame& frame : *frames) {
    const int delay = frame.milliseconds > 0 ? frame.milliseconds : kUsualDelay;
    film.push_back({Picture::FromPixels(std::move(frame.pixels)), delay / 1000.0});
  }
  return film;
}

std::optional<std::string> EncodePng(const Pixels& pixels) {
  // The surface only borrows the pixels, and saving does not change them.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                         pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  constexpr std::size_t kHeadroom = 1024;
  std::string file(pixels.rgba.size() * 2 + kHeadroom, '\0');  // more than even noise packs to
  const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    return std::nullopt;
  }
  file.resize(SDL_RWtell(stream.get()));
  return file;
}

void AttachPictureCodecs(engine::Engine& engine) {
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);  // left to the first picture, it could run on two threads at once
  engine.Service<engine::FilmDecoder>().decode = DecodeFilm;
  engine.Service<engine::PictureCodec>() = {[](const Picture& picture) { return Decode(picture); },
                                            EncodePng};
}

void Premultiply(Pixels& pixels) {
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    if (const int alpha = pixels.rgba[i + 3]; alpha < 255) {
      for (std::size_t channel = i; channel < i + 3; ++channel) {
        pixels.rgba[channel] = (pixels.rgba[channel] * alpha + 127) / 255;
      }
    }
  }
}

Pixels Halved(const Pixels& pixels) {
  Pixels half{std::max(pixels.width / 2, 1), std::max(pixels.height / 2, 1), {}};
  half.rgba.resize(std::size_t{4} * half.width * half.height);
  const std::ptrdiff_t row = std::ptrdiff_t{4} * pixels.width;
  const std::ptrdiff_t right = pixels.width > 1 ? 4 : 0;
  const std::ptrdiff_t down = pixels.height > 1 ? row : 0;
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* in = pixels.rgba.data() + 2 * y * row;
    for (int x = 0; x < half.width; ++x, in += 4) {
      for (int channel = 0; channel < 4; ++channel, ++in) {
        *out++ = (in[0] + in[right] + in[down] + in[down + right] + 2) / 4;
      }
    }
  }
  return half;
}

}  // namespace platform
