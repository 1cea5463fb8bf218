#include "platform/render/picture_decoder.h"

#include <array>
#include <charconv>
#include <memory>

#include <SDL_image.h>

namespace platform {
namespace {

using engine::Picture;
using engine::Pixels;

using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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

std::optional<Pixels> ToPixels(SDL_Surface* source) {
  const Surface surface(source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
  if (!surface) {
    return std::nullopt;
  }
  // Rows of four-byte pixels have no padding.
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  return Pixels{surface->w, surface->h, {bytes, bytes + std::ptrdiff_t{surface->pitch} * surface->h}};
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

std::optional<Pixels> Decode(const Picture& picture, engine::Resolution size) {
  if (const auto* pixels = std::get_if<Pixels>(&picture.source())) {
    return *pixels;
  }
  const Stream stream = Open(picture);
  if (!stream) {
    return std::nullopt;
  }
  const Surface surface(IMG_isSVG(stream.get()) ? IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height)
                                                : IMG_Load_RW(stream.get(), 0),
                        SDL_FreeSurface);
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
  const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
      stream ? IMG_LoadGIFAnimation_RW(stream.get()) : nullptr, IMG_FreeAnimation);
  if (!animation || animation->count == 0) {
    return std::nullopt;
  }
  engine::Film film;
  for (int i = 0; i < animation->count; ++i) {
    std::optional<Pixels> pixels = ToPixels(animation->frames[i]);
    if (!pixels) {
      return std::nullopt;
    }
    const int delay = animation->delays[i] > 0 ? animation->delays[i] : kUsualDelay;
    film.push_back({Picture::FromPixels(std::move(*pixels)), delay / 1000.0});
  }
  return film;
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

}  // namespace platform
