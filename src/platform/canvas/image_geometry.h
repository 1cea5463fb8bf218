#pragma once

#include "engine/ui/draw_list.h"
#include "platform/canvas/canvas_batch.h"
#include "platform/render/texture_cache.h"

namespace platform {

/// Adds an image of the draw list to the batch: plain, stretched or in nine slices, and as far as it is
/// filled.
void AddImage(CanvasBatch& batch, TextureCache& textures, const engine::DrawItem& item,
              const engine::ImageShape& image);

/// Has the texture cache get a drawing ready at the size that the image would have.
void PrepareImage(TextureCache& textures, const engine::DrawItem& item, const engine::ImageShape& image);

/// Whether a frame's edges run along the window's.
inline bool IsUpright(const engine::Frame& frame) {
  return frame.toScreen[0].y == 0 && frame.toScreen[1].x == 0;
}

}  // namespace platform
