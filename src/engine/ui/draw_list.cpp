/*
 * Flattens the trees of widgets on the canvases into a list of items, from back to front. DrawTree
 * goes down from each placed canvas, passing frame, clip box and alpha from parent to child, and
 * widgets draw through a Painter, which turns local rectangles into frames and drops what cannot
 * be seen. ListEveryImage starts from the same canvases but skips the presentation step and the
 * Clip widgets.
 */
#include "engine/ui/draw_list.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Scales about the middle: at scale 0.5 a frame 100 wide starts 25 units in. The size stays 100
// and only the matrix shrinks, so children are laid out as if unscaled.
Frame Presented(const Frame& frame, const Presentation& presentation) {
  const Vec2 corner = presentation.offset + frame.size * (1 - presentation.scale) / 2.0f;
  Frame shown = frame.Part(corner, frame.size);
  shown.toScreen[0] *= presentation.scale;
  shown.toScreen[1] *= presentation.scale;
  return shown;
}

void DrawTree(DrawList& list, const PlacedChild& placed, Box clip, float alpha) {
  Presentation presentation{.alpha = alpha};
  ForEachWidget(*placed.object, [&](Widget& widget) { widget.Present(presentation); });
  // Ends the whole branch: the children are neither placed nor drawn.
  if (presentation.alpha < kFaintestAlpha) {
    return;
  }
  const Frame frame = Presented(placed.frame, presentation);
  Painter painter(list, frame, clip, presentation.alpha);
  ForEachWidget(*placed.object, [&](Widget& widget) { widget.Draw(painter, frame.size); });
  // Narrowed after the object's own widgets have drawn, so it binds only the descendants.
  if (placed.object->Get<Clip>() != nullptr) {
    clip = clip.Intersection(frame.screenBounds());
  }
  for (const PlacedChild& child : PlaceChildren(*placed.object, frame)) {
    DrawTree(list, child, clip, presentation.alpha);
  }
}

// The whole tree, as if all of it were shown, but only its images.
void DrawImagesOfTree(DrawList& list, const PlacedChild& placed, const Box& clip) {
  Painter painter(list, placed.frame, clip, 1);
  for (const auto& component : placed.object->components()) {
    if (auto* image = dynamic_cast<Image*>(component.get()); image != nullptr && image->enabled()) {
      // Image overrides Draw privately, so the call goes through the base class.
      static_cast<Widget*>(image)->Draw(painter, placed.frame.size);
    }
  }
  for (const PlacedChild& child : PlaceEveryChild(*placed.object, placed.frame)) {
    DrawImagesOfTree(list, child, clip);
  }
}

}  // namespace

DrawList BuildDrawList(Engine& engine) {
  const Resolution window = engine.Service<Screen>().window;
  DrawList list;
  for (const PlacedChild& canvas : PlaceCanvases(engine)) {
    DrawTree(list, canvas, {Vec2(0), Vec2(window.width, window.height)}, 1);
  }
  return list;
}

DrawList ListEveryImage(Engine& engine) {
  const Resolution window = engine.Service<Screen>().window;
  DrawList list;
  for (const PlacedChild& canvas : PlaceCanvases(engine)) {
    DrawImagesOfTree(list, canvas, {Vec2(0), Vec2(window.width, window.height)});
  }
  return list;
}

void Painter::DrawImage(Vec2 corner, Vec2 size, Color color, ImageShape shape) {
  if (shape.fillAmount > 0) {
    Add({frame_.Part(corner, size), clip_, color, std::move(shape)});
  }
}

void Painter::DrawText(Vec2 corner, TextShape text, float alpha) {
  const Frame frame = frame_.Part(corner, text->metrics.size);
  Add({frame, clip_, Color().WithAlpha(alpha), std::move(text)});
}

void Painter::Add(DrawItem item) {
  item.color.a *= alpha_;
  // Both tests must read the item before it is moved into the list.
  if (item.color.a >= kFaintestAlpha && !item.clip.Intersection(item.frame.screenBounds()).empty()) {
    list_.push_back(std::move(item));
  }
}

}  // namespace engine
