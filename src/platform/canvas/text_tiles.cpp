#include "platform/canvas/text_tiles.h"

#include <array>
#include <cmath>

#include "platform/canvas/image_geometry.h"

namespace platform {
namespace {

using engine::Frame;
using engine::Vec2;

constexpr glm::ivec2 kTileSize{2048, 256};
// While a text grows or shrinks its picture is stretched, by up to this factor, instead of rendered anew.
constexpr float kGreatestStretch = 1.5f;
constexpr float kSameScale = 1.002f;

// The text library keeps a font, with its glyphs, for every size that it has rendered. So a text whose scale
// is still changing, which is stretched until it settles anyway, is rendered at the nearest of a few steps an
// octave rather than at a new exact size each time.
float OnScaleSteps(float scale) {
  constexpr float kStepsAnOctave = 16;
  return std::exp2(std::round(std::log2(scale) * kStepsAnOctave) / kStepsAnOctave);
}

bool Within(float a, float b, float factor) {
  return a <= b * factor && b <= a * factor;
}

// From the rendered text's pixels, y down from its top left, to the window's.
glm::mat3 PixelsToScreen(const Frame& frame, float renderedScale) {
  const glm::vec3 right = frame.toScreen[0] / renderedScale;
  const glm::vec3 down = -frame.toScreen[1] / renderedScale;
  const Vec2 topLeft = frame.ToScreen({0, frame.size.y});
  const bool pixelForPixel =
      IsUpright(frame) && Within(right.x, 1, kSameScale) && Within(down.y, 1, kSameScale);
  return pixelForPixel ? glm::mat3({1, 0, 0}, {0, 1, 0}, {glm::round(topLeft), 1})
                       : glm::mat3(right, down, {topLeft, 1});
}

}  // namespace

void TextTiles::AddText(CanvasBatch& batch, const engine::DrawItem& item, const engine::TextShape& text) {
  Entry& entry = Prepare(text, item.frame.scale());
  const Frame pixels{.toScreen = PixelsToScreen(item.frame, entry.renderedScale)};
  const int margin = static_cast<int>(std::ceil(entry.layout.Margin() * entry.renderedScale));
  const glm::ivec2 end = glm::ivec2(glm::ceil(item.frame.size * entry.renderedScale)) + margin;

  for (int y = -margin; y < end.y; y += kTileSize.y) {
    for (int x = -margin; x < end.x; x += kTileSize.x) {
      const glm::ivec2 corner(x, y);
      const glm::ivec2 size = glm::min(end - corner, kTileSize);
      const Frame tile = pixels.Part(corner, size);
      if (tile.screenBounds().Intersection(item.clip).empty()) {
        continue;
      }
      const auto at = [&](Vec2 uv) { return CanvasBatch::Corner{tile.ToScreen(uv * tile.size), uv}; };
      batch.AddFan(std::array{at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})},
                   {Tile(entry, corner, size), item.color, item.clip});
    }
  }
}

void TextTiles::EndFrame() {
  std::erase_if(entries_, [](const auto& item) { return item.second.text.use_count() == 1; });
}

TextTiles::Entry& TextTiles::Prepare(const engine::TextShape& text, float scale) {
  auto found = entries_.find(text.get());
  if (found == entries_.end()) {
    const auto* layout = std::any_cast<TextLayout>(&text->metrics.layout);
    found =
        entries_.emplace(text.get(), Entry{text, layout != nullptr ? *layout : shaper_.Shape(text->block)})
            .first;
  }
  Entry& entry = found->second;
  const bool settled = std::exchange(entry.lastScale, scale) == scale;
  if (!Within(scale, entry.renderedScale, settled ? kSameScale : kGreatestStretch)) {
    entry.renderedScale = settled ? scale : OnScaleSteps(scale);
    entry.tiles.clear();
  }
  return entry;
}

GLuint TextTiles::Tile(Entry& entry, glm::ivec2 corner, glm::ivec2 size) {
  const std::pair key(corner.x, corner.y);
  auto tile = entry.tiles.find(key);
  if (tile == entry.tiles.end()) {
    tile = entry.tiles.emplace(key, gl::Upload(entry.layout.Render(entry.renderedScale, corner, size))).first;
  }
  return tile->second.id();
}

}  // namespace platform
