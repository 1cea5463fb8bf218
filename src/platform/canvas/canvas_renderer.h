#pragma once

#include "engine/engine.h"
#include "platform/canvas/canvas_batch.h"
#include "platform/canvas/text_tiles.h"
#include "platform/render/texture_cache.h"
#include "platform/text/text_shaper.h"

namespace platform {

/// Draws an engine's canvases at the window's own resolution. It needs the GL context all its life.
class CanvasRenderer {
 public:
  explicit CanvasRenderer(TextureCache& textures) : textures_(textures) {}

  /// Has the engine measure its texts with the fonts that draw them. Call it before the first scene is
  /// built; the engine must not step once this renderer is gone.
  void Attach(engine::Engine& engine);

  /// Blends the canvases over what the bound framebuffer holds.
  void Draw(engine::Engine& engine);

 private:
  TextureCache& textures_;
  TextShaper shaper_;
  TextTiles tiles_{shaper_};
  CanvasBatch batch_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
