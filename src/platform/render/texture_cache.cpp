#include "platform/render/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <deque>
#include <future>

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

// The picture, and for a surface its mipmaps, which a software rasteriser would take far longer to make.
// Empty when the picture is broken. It runs on any thread.
std::vector<Pixels> DecodeLevels(const Picture& picture, engine::Vec2 ownSize, int key) {
  const float scale = key == kSurface ? 1 : std::exp2(static_cast<float>(key) / kStepsPerOctave);
  const glm::ivec2 wanted = glm::min(glm::ceil(ownSize * scale), kLargestSide);
  std::vector<Pixels> levels;
  if (std::optional<Pixels> pixels = Decode(picture, {wanted.x, wanted.y})) {
    Premultiply(levels.emplace_back(std::move(*pixels)));
    while (key == kSurface && std::max(levels.back().width, levels.back().height) > 1) {
      levels.push_back(Halved(levels.back()));
    }
  }
  return levels;
}

}  // namespace

GLuint TextureCache::Flat(const PictureRef& picture, float scale) {
  Entry& entry = Find(picture);
  return Fetch(*picture, entry, entry.drawing ? ScaleStep(scale) : 0);
}

void TextureCache::Prepare(const PictureRef& picture, float scale) {
  Entry& entry = Find(picture);
  if (!entry.versions.empty()) {
    KeepNewest(entry);
    return;
  }
  if (!entry.drawing || entry.rendering) {
    return;
  }
  const bool busy = std::ranges::any_of(
      entries_, [](const auto& item) { return item.second.rendering && item.second.versions.empty(); });
  if (!busy) {
    StartRendering(entry, ScaleStep(scale));
  }
}

void TextureCache::Keep(const PictureRef& picture) {
  if (const auto found = entries_.find(picture.get()); found != entries_.end()) {
    KeepNewest(found->second);
  }
}

void TextureCache::KeepNewest(Entry& entry) const {
  if (!entry.versions.empty()) {
    std::ranges::max_element(entry.versions, {}, &Version::lastUsed)->lastUsed = frame_;
  }
}

GLuint TextureCache::Surface(const PictureRef& picture) {
  return Fetch(*picture, Find(picture), kSurface);
}

void TextureCache::LetGoOfIdleSurfaces() {
  for (auto& [picture, entry] : entries_) {
    std::erase_if(entry.versions, [&](const Version& version) {
      return version.key == kSurface && version.lastUsed + 1 < frame_;
    });
  }
}

void TextureCache::PrepareSurfaces(std::span<const PictureRef> pictures) {
  // Each job holds a whole decoded picture, so more of them would raise the peak of memory.
  constexpr std::size_t kMostJobs = 3;
  using Job = std::pair<PictureRef, std::future<std::vector<Pixels>>>;
  std::deque<Job> jobs;
  const auto finishDownTo = [&](std::size_t count) {
    for (; jobs.size() > count; jobs.pop_front()) {
      auto& [picture, levels] = jobs.front();
      Store(*picture, Find(picture), kSurface, levels.get());
    }
  };
  for (const PictureRef& picture : pictures) {
    const Entry& entry = Find(picture);
    if (std::ranges::count(jobs, picture, &Job::first) == 0 &&
        std::ranges::count(entry.versions, kSurface, &Version::key) == 0) {
      jobs.emplace_back(
          picture, std::async(std::launch::async, DecodeLevels, std::cref(*picture), entry.size, kSurface));
      finishDownTo(kMostJobs - 1);
    }
  }
  finishDownTo(0);
}

std::optional<engine::Vec2> TextureCache::DrawingSize(const PictureRef& picture) {
  const Entry& entry = Find(picture);
  return entry.drawing ? std::optional(entry.size) : std::nullopt;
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
    const std::optional<engine::Vec2> declared = platform::DrawingSize(*picture);
    entry = {picture, declared.has_value(), declared.value_or(engine::Vec2(0))};
    entry.inMemory = std::holds_alternative<Pixels>(picture->source());
  }
  return entry;
}

GLuint TextureCache::Fetch(const Picture& picture, Entry& entry, int key) {
  if (const auto known = std::ranges::find(entry.versions, key, &Version::key);
      known != entry.versions.end()) {
    known->lastUsed = frame_;
    return known->texture.id();
  }
  if (entry.versions.empty() && entry.rendering) {
    FinishRendering(entry, true);  // a preparation that is not done yet
    return Fetch(picture, entry, key);
  }
  if (const std::optional<GLuint> standIn = StandIn(entry, key)) {
    return *standIn;
  }
  return Store(picture, entry, key, DecodeLevels(picture, entry.size, key));
}

// Rendering a large drawing anew takes longer than a frame, and a panel that grows in steps would stall
// at each. Until the new scale is ready, the nearest one that there is is stretched over the place.
std::optional<GLuint> TextureCache::StandIn(Entry& entry, int key) {
  if (!entry.drawing || key == kSurface) {
    return std::nullopt;
  }
  const auto distance = [key](const Version& version) {
    return version.key == kSurface ? INT_MAX : std::abs(version.key - key);
  };
  const auto nearest = std::ranges::min_element(entry.versions, {}, distance);
  if (nearest == entry.versions.end() || nearest->key == kSurface) {
    return std::nullopt;
  }
  if (!entry.rendering) {
    StartRendering(entry, key);
  }
  nearest->lastUsed = frame_;
  return nearest->texture.id();
}

void TextureCache::StartRendering(Entry& entry, int key) {
  const PictureRef picture = entry.picture.lock();
  entry.rendering = Rendering{key, std::async(std::launch::async, [picture, size = entry.size, key] {
                                return DecodeLevels(*picture, size, key);
                              })};
}

void TextureCache::FinishRendering(Entry& entry, bool wait) {
  if (!wait && entry.rendering->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  const int key = entry.rendering->key;
  std::vector<Pixels> levels = entry.rendering->levels.get();
  entry.rendering.reset();
  if (const PictureRef picture = entry.picture.lock()) {
    Store(*picture, entry, key, std::move(levels));
  }
}

GLuint TextureCache::Store(const Picture& picture, Entry& entry, int key, std::vector<Pixels> levels) {
  if (levels.empty()) {
    const auto* file = std::get_if<std::filesystem::path>(&picture.source());
    engine::LogWarning("A picture cannot be decoded: {}", file != nullptr ? file->string() : "(in memory)");
    levels.push_back({1, 1, {0, 0, 0, 0}});
  }
  if (!entry.drawing) {
    entry.size = {levels.front().width, levels.front().height};
  }
  entry.versions.push_back({key, gl::Upload(levels), frame_});
  if (key == kSurface) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  return entry.versions.back().texture.id();
}

std::size_t TextureCache::size() const {
  std::size_t count = 0;
  for (const auto& [picture, entry] : entries_) {
    count += entry.versions.size();
  }
  return count;
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [](const auto& item) { return item.second.picture.expired(); });
  for (auto& [address, entry] : entries_) {
    if (entry.rendering) {
      FinishRendering(entry, false);
    }
    // A film would otherwise keep a texture for each of its frames.
    if (entry.inMemory) {
      std::erase_if(entry.versions, [&](const Version& version) {
        return version.key != kSurface && version.lastUsed + 1 < frame_;
      });
    }
  }
  if (frame_ % kIdleFrames != 0) {
    return;
  }
  // A drawing sheds the sizes that it was rendered at on the way, and every picture what a scene that has
  // gone left of it.
  for (auto& [picture, entry] : entries_) {
    std::erase_if(entry.versions,
                  [&](const Version& version) { return version.lastUsed + kIdleFrames < frame_; });
  }
}

}  // namespace platform
