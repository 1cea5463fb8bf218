#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "platform/render/picture_decoder.h"

namespace platform {
namespace {

using engine::Picture;
using engine::PictureRef;
using engine::Pixels;

// Scales come in quarter octaves, so that a picture that grows smoothly is not rendered anew in every frame.
constexpr float kStepsPerOctave = 4;
constexpr int kSurface = -1000;
constexpr float kLargestSide = 4096;
constexpr std::uint64_t kIdleFrames = 600;

int ScaleStep(float scale) {
  constexpr float kTolerance = 0.05F;
  return static_cast<int>(std::ceil(std::log2(std::max(scale, 0.01F)) * kStepsPerOctave - kTolerance));
}

Pixels DecodeOrBlank(const Picture& picture, engine::Resolution size) {
  std::optional<Pixels> pixels = Decode(picture, size);
  if (!pixels) {
    const auto* file = std::get_if<std::filesystem::path>(&picture.source());
    engine::LogWarning("A picture cannot be decoded: {}", file != nullptr ? file->string() : "(in memory)");
    return {1, 1, {0, 0, 0, 0}};
  }
  Premultiply(*pixels);
  return std::move(*pixels);
}

}  // namespace

GLuint TextureCache::Flat(const PictureRef& picture, float scale) {
  Entry& entry = Find(picture);
  return Fetch(*picture, entry, entry.drawing ? ScaleStep(scale) : 0);
}

GLuint TextureCache::Surface(const PictureRef& picture) {
  return Fetch(*picture, Find(picture), kSurface);
}

engine::Vec2 TextureCache::Size(const PictureRef& picture) {
  Entry& entry = Find(picture);
  if (entry.size.x == 0) {
    Fetch(*picture, entry, 0);
  }
  return entry.size;
}

TextureCache::Entry& TextureCache::Find(const PictureRef& picture) {
  Entry& entry = entries_[picture.get()];
  if (entry.picture.expired()) {  // new, or left by a picture that had the same address
    const std::optional<engine::Vec2> declared = DrawingSize(*picture);
    entry = {picture, declared.has_value(), declared.value_or(engine::Vec2(0))};
  }
  return entry;
}

GLuint TextureCache::Fetch(const Picture& picture, Entry& entry, int key) {
  if (const auto known = std::ranges::find(entry.versions, key, &Version::key);
      known != entry.versions.end()) {
    known->lastUsed = frame_;
    return known->texture.id();
  }
  const float scale = key == kSurface ? 1 : std::exp2(static_cast<float>(key) / kStepsPerOctave);
  const glm::ivec2 wanted = glm::min(glm::ceil(entry.size * scale), kLargestSide);
  const Pixels pixels = DecodeOrBlank(picture, {wanted.x, wanted.y});
  if (!entry.drawing) {
    entry.size = {pixels.width, pixels.height};
  }
  entry.versions.push_back({key, gl::Upload(pixels), frame_});
  if (key == kSurface) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  return entry.versions.back().texture.id();
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [](const auto& item) { return item.second.picture.expired(); });
  if (frame_ % kIdleFrames != 0) {
    return;
  }
  // A drawing sheds the sizes that it was rendered at on the way, but never the one that it had last.
  for (auto& [picture, entry] : entries_) {
    if (entry.drawing && entry.versions.size() > 1) {
      const std::uint64_t newest = std::ranges::max_element(entry.versions, {}, &Version::lastUsed)->lastUsed;
      std::erase_if(entry.versions, [&](const Version& version) {
        return version.key != kSurface && version.lastUsed + kIdleFrames < newest;
      });
    }
  }
}

}  // namespace platform
