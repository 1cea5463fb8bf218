#pragma once

#include <map>
#include <unordered_map>

#include "engine/ui/draw_list.h"
#include "platform/canvas/canvas_batch.h"
#include "platform/text/text_shaper.h"

namespace platform {

/// Keeps the pictures of the texts on the canvases. A text is rendered in tiles, and only those in view, so
/// a long one costs no more than its visible part.
class TextTiles {
 public:
  explicit TextTiles(TextShaper& shaper) : shaper_(shaper) {}

  void AddText(CanvasBatch& batch, const engine::DrawItem& item, const engine::TextShape& text);
  /// Frees the pictures of the texts that have changed or are gone.
  void EndFrame();

 private:
  struct Entry {
    engine::TextShape text;
    TextLayout layout;
    float renderedScale = 0;
    float lastScale = 0;
    std::map<std::pair<int, int>, gl::Texture> tiles;  // by their corners
  };

  Entry& Prepare(const engine::TextShape& text, float scale);
  static GLuint Tile(Entry& entry, glm::ivec2 corner, glm::ivec2 size);

  TextShaper& shaper_;
  std::unordered_map<const engine::ShapedText*, Entry> entries_;
};

}  // namespace platform
