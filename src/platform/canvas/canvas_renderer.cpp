#include "platform/canvas/canvas_renderer.h"

#include "platform/canvas/image_geometry.h"

namespace platform {

void CanvasRenderer::Attach(engine::Engine& engine) {
  engine.Service<engine::Typesetter>().measure = [this](const engine::TextBlock& block) {
    return shaper_.Shape(block).Metrics();
  };
}

void CanvasRenderer::Draw(engine::Engine& engine) {
  for (const engine::DrawItem& item : engine::BuildDrawList(engine)) {
    if (const auto* image = std::get_if<engine::ImageShape>(&item.shape)) {
      AddImage(batch_, textures_, item, *image);
    } else {
      tiles_.AddText(batch_, item, std::get<engine::TextShape>(item.shape));
    }
  }
  batch_.Flush(engine.Service<engine::Screen>().window);
  tiles_.EndFrame();

  // A drawing takes longer than a frame to render, so those that hidden panels will show are rendered
  // while they wait.
  constexpr std::uint64_t kLookAheadFrames = 15;
  if (++frame_ % kLookAheadFrames == 0) {
    for (const engine::DrawItem& item : engine::ListEveryImage(engine)) {
      PrepareImage(textures_, item, std::get<engine::ImageShape>(item.shape));
    }
  }
}

}  // namespace platform
