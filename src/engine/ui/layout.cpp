/*
 * Works out where canvases and their descendants lie, as Frames: a size in local units and a
 * matrix to window pixels. Measure finds the size first, calling itself through ContentSize for
 * stacks that fit their children. PlaceStack or AnchoredFrame then finds the bottom left corner,
 * and ChildFrame applies the object's own rotation, scale and position on top of the parent's
 * matrix. No frame is kept between calls: PlaceChildren goes down one level from a known frame,
 * while FrameOf climbs to the canvas and comes back down.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kSmallestWorldScale = 0.5f;
constexpr float kLargestWorldScale = 1.5f;
constexpr int kNeither = -1;

// An index into a Vec2.
int AlongAxis(const Stack& stack) {
  return stack.direction == Stack::Direction::Row ? 0 : 1;
}

bool IsStacked(const Object& child) {
  const auto* rect = child.Get<RectTransform>();
  return child.active() && rect != nullptr && !rect->ignoreStack;
}

Vec2 Measure(const Object& object, Vec2 parentSize, int stretchedAxis = kNeither);

// An extent of `inner` that is not positive is not known yet, and stretches nothing.
Vec2 MeasureStacked(const Object& child, const Stack& stack, Vec2 inner) {
  const int across = 1 - AlongAxis(stack);
  return Measure(child, glm::max(inner, 0.0f), stack.stretchAcross && inner[across] > 0 ? across : kNeither);
}

// What a stack's children take up together, without the padding.
Vec2 StackedExtent(const Stack& stack, Vec2 inner) {
  const int along = AlongAxis(stack);
  Vec2 extent{0};
  float gap = 0;
  for (const Object* child : stack.object().children()) {
    if (IsStacked(*child)) {
      const Vec2 size = MeasureStacked(*child, stack, inner);
      // The gap is 0 before the first child and the spacing after it: three children 20 long with
      // a spacing of 5 take up 70.
      extent[along] += std::exchange(gap, stack.spacing) + size[along];
      extent[1 - along] = std::max(extent[1 - along], size[1 - along]);
    }
  }
  return extent;
}

Vec2 ContentSize(const Object& object, Vec2 room) {
  if (const auto* stack = object.Get<Stack>()) {
    // Children are measured in the room inside the padding, which is then added back.
    return StackedExtent(*stack, room - stack->padding.total()) + stack->padding.total();
  }
  auto* text = object.Get<Text>();
  return text != nullptr ? text->PreferredSize(room.x) : Vec2(0);
}

Vec2 Measure(const Object& object, Vec2 parentSize, int stretchedAxis) {
  const auto* rect = object.Get<RectTransform>();
  if (rect == nullptr) {
    return parentSize;
  }
  // The size adds to the span between the anchors: anchors 0 and 1 in a parent 200 wide, with a
  // size of -20, give 180.
  Vec2 size = (rect->anchorMax - rect->anchorMin) * parentSize + rect->size;
  if (stretchedAxis != kNeither) {
    size[stretchedAxis] = parentSize[stretchedAxis];
  }
  if (rect->fitWidth && stretchedAxis != 0) {
    // The width settles first, with a room of 0 because it is not known yet. The height is fitted
    // afterwards, since a text's height depends on its width. An axis stretched by the stack is
    // not fitted.
    size.x = ContentSize(object, {0, size.y}).x;
  }
  if (rect->fitHeight && stretchedAxis != 1) {
    size.y = ContentSize(object, {size.x, 0}).y;
  }
  return glm::max(size, 0.0f);
}

// The frame of a child whose bottom left lies at `corner`, before its object's own transform.
Frame ChildFrame(const Frame& parent, const Object& child, Vec2 corner, Vec2 size) {
  const auto* rect = child.Get<RectTransform>();
  const Vec2 pivot = (rect != nullptr ? rect->pivot : anchor::kCenter) * size;
  const glm::mat3 turn = glm::mat3_cast(child.localRotation());
  const Vec2 right = Vec2(turn[0]) * child.localScale().x;
  const Vec2 up = Vec2(turn[1]) * child.localScale().y;
  // Chosen so that the pivot stays put while the object turns or scales around it. With the pivot
  // 50 units in and a scale of 2, the origin moves to corner + 50 - 100, which is 50 before the
  // corner.
  const Vec2 origin = corner + pivot + Vec2(child.localPosition()) - right * pivot.x - up * pivot.y;
  return {size, parent.toScreen * glm::mat3(Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1))};
}

Frame AnchoredFrame(const Object& parent, const Frame& frame, const Object& child) {
  const Vec2 size = Measure(child, frame.size);
  const auto* rect = child.Get<RectTransform>();
  if (rect == nullptr) {
    return ChildFrame(frame, child, Vec2(0), size);
  }
  // The pivot also picks the point between the anchors: with anchors 0 and 1, a pivot of 0.5 and a
  // parent 200 wide it is 100, so a child 180 wide starts at 100 - 90 = 10.
  const Vec2 anchorPoint = glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot) * frame.size;
  Vec2 corner = anchorPoint + rect->anchoredPosition - rect->pivot * size;
  if (const auto* view = parent.Get<ScrollView>(); view != nullptr && view->content.Get() == rect) {
    // Position 1 leaves the content where its anchors put it, and 0 raises it by all that does not
    // fit: 200 for content 300 high in a view of 100. Shorter content does not move.
    corner.y += (1 - view->verticalPosition()) * std::max(size.y - frame.size.y, 0.0f);
  }
  return ChildFrame(frame, child, corner, size);
}

std::vector<PlacedChild> PlaceStack(const Stack& stack, const Frame& frame) {
  const bool row = stack.direction == Stack::Direction::Row;
  const Vec2 inner = frame.size - stack.padding.total();
  const Vec2 inset(stack.padding.left, stack.padding.bottom);
  const Vec2 extent = StackedExtent(stack, inner);
  // The alignment shares out the spare room: 0 leaves it all after the children, 0.5 splits it
  // evenly.
  const Vec2 start = inset + (inner - extent) * stack.alignment;
  float cursor = row ? start.x : start.y + extent.y;  // a column runs from the top down

  std::vector<PlacedChild> placed;
  for (Object* child : stack.object().children()) {
    if (IsStacked(*child)) {
      const Vec2 size = MeasureStacked(*child, stack, inner);
      const Vec2 aligned = inset + (inner - size) * stack.alignment;
      // A column's cursor marks the top edge of the next child: at 100, a child 20 high gets its
      // corner at 80, and with a spacing of 5 the cursor goes on to 75.
      const Vec2 corner = row ? Vec2(cursor, aligned.y) : Vec2(aligned.x, cursor - size.y);
      cursor += row ? size.x + stack.spacing : -size.y - stack.spacing;
      placed.push_back({child, ChildFrame(frame, *child, corner, size)});
    } else if (child->active()) {
      // Children outside the stacking are anchored to the full frame, padding included, but keep
      // their place in the drawing order.
      placed.push_back({child, AnchoredFrame(stack.object(), frame, *child)});
    }
  }
  return placed;
}

// Local y points up and window y down, hence the negative scale. The origin is the window pixel of
// the local point (0, 0).
Frame RootFrame(Vec2 size, Vec2 origin, float scale) {
  return {size, glm::mat3(Vec3(scale, 0, 0), Vec3(0, -scale, 0), Vec3(origin, 1))};
}

float DistanceFromCamera(const Canvas& canvas) {
  const Camera* camera = Camera::Main(canvas.engine());
  return camera != nullptr ? glm::distance(camera->object().worldPosition(), canvas.object().worldPosition())
                           : 0;
}

std::optional<Frame> CanvasFrame(const Canvas& canvas) {
  const Resolution pixels = canvas.engine().Service<Screen>().window;
  // At least one pixel each way, so that an empty window does not lead to a scale of 0 and a
  // division by it.
  const Vec2 window = glm::max(Vec2(pixels.width, pixels.height), 1.0f);
  float scale = CanvasScale(pixels);
  const auto* world = dynamic_cast<const WorldCanvas*>(&canvas);
  if (world == nullptr) {
    return RootFrame(window / scale, {0, window.y}, scale);
  }
  const Camera* camera = Camera::Main(canvas.engine());
  const auto spot = camera != nullptr ? camera->WorldToScreen(canvas.object().worldPosition()) : std::nullopt;
  if (!spot) {
    return std::nullopt;
  }
  if (world->nominalDistance > 0) {
    // Nearer canvases grow and farther ones shrink, within limits: with a nominal distance of 10,
    // a camera 8 away gives 1.25, and one 40 away gives 0.5 instead of 0.25.
    scale *= std::clamp(world->nominalDistance / DistanceFromCamera(canvas), kSmallestWorldScale,
                        kLargestWorldScale);
  }
  // With no size of its own, the canvas gathers all its children's anchors at the projected spot.
  return RootFrame(Vec2(0), *spot, scale);
}

}  // namespace

// The smaller ratio wins, so the reference area fits on both axes: ratios of 2 and 1.5 give 1.5,
// which leaves extra room across.
float CanvasScale(Resolution window) {
  const Vec2 pixels = glm::max(Vec2(window.width, window.height), 1.0f);
  return std::min(pixels.x / Canvas::kReferenceSize.x, pixels.y / Canvas::kReferenceSize.y);
}

// The far edges are left out, so two frames side by side do not both claim the edge they share.
bool Frame::Contains(Vec2 pixel) const {
  const Vec2 point = FromScreen(pixel);
  return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

// Empty when no ancestor has a Canvas, or when a world canvas has no spot on the screen.
std::optional<Frame> FrameOf(const Object& object) {
  if (const auto* canvas = object.Get<Canvas>()) {
    return CanvasFrame(*canvas);
  }
  const Object* parent = object.parent();
  const std::optional<Frame> frame = parent != nullptr ? FrameOf(*parent) : std::nullopt;
  if (!frame) {
    return std::nullopt;
  }
  if (const auto* stack = parent->Get<Stack>(); stack != nullptr && IsStacked(object)) {
    // A stacked child's place depends on its siblings, so the whole stack is placed. The search
    // must succeed, because PlaceStack places exactly those children that pass IsStacked, along
    // with other active ones.
    const std::vector<PlacedChild> siblings = PlaceStack(*stack, *frame);
    return std::ranges::find(siblings, &object, &PlacedChild::object)->frame;
  }
  return AnchoredFrame(*parent, *frame, object);
}

Vec2 SizeOf(const Object& object) {
  return FrameOf(object).value_or(Frame()).size;
}

std::vector<PlacedChild> PlaceChildren(const Object& parent, const Frame& frame) {
  std::vector<PlacedChild> placed;
  if (const auto* stack = parent.Get<Stack>()) {
    return PlaceStack(*stack, frame);
  }
  for (Object* child : parent.children()) {
    // A nested canvas is a root of its own, which PlaceCanvases places.
    if (child->active() && child->Get<Canvas>() == nullptr) {
      placed.push_back({child, AnchoredFrame(parent, frame, *child)});
    }
  }
  return placed;
}

// Inactive children come after the active ones and are placed by their anchors even in a stack,
// where they take up no room.
std::vector<PlacedChild> PlaceEveryChild(const Object& parent, const Frame& frame) {
  std::vector<PlacedChild> placed = PlaceChildren(parent, frame);
  for (Object* child : parent.children()) {
    if (!child->active() && child->Get<Canvas>() == nullptr) {
      placed.push_back({child, AnchoredFrame(parent, frame, *child)});
    }
  }
  return placed;
}

std::vector<PlacedChild> PlaceCanvases(Engine& engine) {
  const auto live = Registry<Canvas>::Of(engine).all();
  std::vector<Canvas*> canvases(live.begin(), live.end());
  // Within one sort order, farther world canvases come first: distances 30 and 10 sort as -30 and
  // -10, before the 0 of a window canvas. Equal keys keep the registry's order.
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    const bool inWorld = dynamic_cast<const WorldCanvas*>(canvas) != nullptr;
    return std::pair(canvas->sortOrder, inWorld ? -DistanceFromCamera(*canvas) : 0);
  });
  std::vector<PlacedChild> placed;
  for (const Canvas* canvas : canvases) {
    if (const std::optional<Frame> frame = CanvasFrame(*canvas)) {
      placed.push_back({&canvas->object(), *frame});
    }
  }
  return placed;
}

Box Frame::screenBounds() const {
  const Vec2 center = screenCenter();
  // Adds up how far both sides reach along each window axis, so a turned frame is enclosed whole:
  // a square of 100 pixels turned by 45 degrees gets a box about 141 wide.
  const Vec2 half = (glm::abs(Vec2(toScreen[0])) * size.x + glm::abs(Vec2(toScreen[1])) * size.y) / 2.0f;
  return {center - half, center + half};
}

// Only the translation changes, so the part keeps this frame's turn and scale.
Frame Frame::Part(Vec2 corner, Vec2 partSize) const {
  Frame part{partSize, toScreen};
  part.toScreen[2] = Vec3(ToScreen(corner), 1);
  return part;
}

}  // namespace engine
