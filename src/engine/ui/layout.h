#pragma once

#include <optional>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/object.h"

// Works out where the objects of a canvas lie. Nothing is kept, so nothing can be out of date.
namespace engine {

/// An upright rectangle between two corners.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  bool empty() const { return !(min.x < max.x && min.y < max.y); }
  Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Box&) const = default;
};

/// A laid-out rectangle. Its own space has canvas units, y up, and the origin at its bottom left.
struct Frame {
  Vec2 size{0};
  /// From its own space to window pixels.
  glm::mat3 toScreen{1};

  Vec2 ToScreen(Vec2 point) const { return Vec2(toScreen * Vec3(point, 1)); }
  Vec2 FromScreen(Vec2 pixel) const { return Vec2(glm::inverse(toScreen) * Vec3(pixel, 1)); }
  Vec2 screenCenter() const { return ToScreen(size / 2.0f); }
  /// Window pixels to a unit.
  float scale() const { return glm::length(Vec2(toScreen[1])); }
  bool Contains(Vec2 pixel) const;
  Box screenBounds() const;
  /// A rectangle of the same space, with its bottom left at `corner`.
  Frame Part(Vec2 corner, Vec2 partSize) const;
};

/// Window pixels to a canvas unit on a screen canvas: the reference size, scaled to fit the window.
float CanvasScale(Resolution window);

/// Where an object lies now. None when it is on no canvas, or on one that is behind the camera.
std::optional<Frame> FrameOf(const Object& object);

/// An object's laid-out size; zero when it has no frame.
Vec2 SizeOf(const Object& object);

struct PlacedChild {
  Object* object;
  Frame frame;
};

/// The active children of an object that has this frame, in order.
std::vector<PlacedChild> PlaceChildren(const Object& parent, const Frame& frame);

/// Every child, the inactive ones where their anchors would put them.
std::vector<PlacedChild> PlaceEveryChild(const Object& parent, const Frame& frame);

/// The objects of the live canvases that are in view, the hindmost first.
std::vector<PlacedChild> PlaceCanvases(Engine& engine);

}  // namespace engine
