/*
 * Turns an image of the draw list into textured polygons for the batch. AddImage settles the
 * frame, the texture and its raster scale, then draws either a clockwise sector or a grid of nine
 * patches cut off at the filled part. PrepareImage works out its scale by the same helpers, so
 * that what it readies matches what is drawn later.
 */
#include "platform/canvas/image_geometry.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace platform {
namespace {

using engine::Box;
using engine::Frame;
using engine::ImageShape;
using engine::Insets;
using engine::Vec2;
using Corner = CanvasBatch::Corner;
using Fill = engine::Image::Fill;

// Beyond this difference between its two stretches, a picture is taken for a wash of colour.
constexpr float kWashDistortion = 1.5f;

// A part of a frame, and the part of the picture that it shows. Both run from the bottom left.
struct Patch {
  // In the frame's units, whereas the source is in shares of the picture, from 0 to 1.
  Box place;
  Box source;
};

Corner CornerAt(const Frame& frame, const Patch& patch, Vec2 point) {
  const Vec2 source =
      glm::mix(patch.source.min, patch.source.max, (point - patch.place.min) / patch.place.size());
  // The picture's v runs down from the top, so a source height of 0.25 from the bottom becomes
  // 0.75.
  return {frame.ToScreen(point), {source.x, 1 - source.y}};
}

void AddPatch(CanvasBatch& batch, const CanvasBatch::Paint& paint, const Frame& frame, const Patch& patch,
              const Box& filled) {
  // Only the place is cut, while CornerAt still measures against the whole patch. A partly filled
  // image therefore shows part of its picture rather than all of it squeezed.
  const Box box = patch.place.Intersection(filled);
  // Also keeps CornerAt from dividing by the size of a patch without area.
  if (box.empty()) {
    return;
  }
  std::array corners{CornerAt(frame, patch, box.min), CornerAt(frame, patch, {box.max.x, box.min.y}),
                     CornerAt(frame, patch, box.max), CornerAt(frame, patch, {box.min.x, box.max.y})};
  // Neighbouring patches share their cuts, so their common edges round to the same pixel and leave
  // no seam. On a turned frame rounding would bend the shape.
  if (IsUpright(frame)) {
    for (Corner& corner : corners) {
      corner.pixel = glm::round(corner.pixel);
    }
  }
  batch.AddFan(corners, paint);
}

// The part of the frame that a clock's hand has swept.
void AddSector(CanvasBatch& batch, const CanvasBatch::Paint& paint, const Frame& frame, float share) {
  const Patch whole{{Vec2(0), frame.size}, {Vec2(0), Vec2(1)}};
  // Zero turns point up and a quarter points right. Dividing the ray by its longer component
  // carries it to the frame's edge: 0.125 turns give (1, 1), the top right corner.
  const auto onEdge = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    return CornerAt(frame, whole,
                    (1.0f + ray / std::max(std::abs(ray.x), std::abs(ray.y))) * frame.size / 2.0f);
  };
  std::vector corners{CornerAt(frame, whole, frame.size / 2.0f), onEdge(0)};
  // The frame's corners that the hand has passed. A share of 0.3 gives the centre, the top's
  // middle, the top right corner, and a point on the right edge about a third of the way up.
  for (const float cornerTurns : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (cornerTurns < share) {
      corners.push_back(onEdge(cornerTurns));
    }
  }
  corners.push_back(onEdge(share));
  batch.AddFan(corners, paint);
}

// Borders shrink together when the frame is too small for them.
float BorderScale(const Insets& borders, Vec2 size) {
  // The lower bound of 1 avoids a division by zero without borders. Borders of 40 in all across a
  // frame 30 wide give 0.75, and the height shrinks by the same factor.
  const Vec2 room = size / glm::max(borders.total(), 1.0f);
  return std::min({room.x, room.y, 1.0f});
}

void AddSlices(CanvasBatch& batch, const CanvasBatch::Paint& paint, const Frame& frame, const Insets& borders,
               Vec2 pictureSize, const Box& filled) {
  const Vec2 low(borders.left, borders.bottom);
  const Vec2 high(borders.right, borders.top);
  const float scale = BorderScale(borders, frame.size);
  // The borders shrink on the frame but not in the picture. With borders of 20, a picture 100 wide
  // and a frame 30 wide, the places are cut at 0, 15, 15, 30 and the sources at 0, 0.2, 0.8, 1.
  // Without borders only the middle cell has any area.
  const std::array place{Vec2(0), low * scale, frame.size - high * scale, frame.size};
  const std::array source{Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& cuts, int column, int row) {
    return Box{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddPatch(batch, paint, frame, {cell(place, column, row), cell(source, column, row)}, filled);
    }
  }
}

// Pixels to a unit of the picture, at which a drawing comes out crisp.
float RasterScale(const Frame& frame, const Insets& borders, Vec2 pictureSize) {
  // The borders decide the scale, as they keep their proportions while the middle stretches.
  if (borders != Insets()) {
    return frame.scale() * BorderScale(borders, frame.size);
  }
  const Vec2 stretch = frame.size / pictureSize;
  const auto [least, most] = std::minmax(stretch.x, stretch.y);
  // A square picture of 100 on a frame of 140 by 100 is rendered at 1.4. At 200 by 100 the
  // stretches differ by more than the limit, so the factor is held to 1 and the texture stays
  // small.
  return frame.scale() * (most > least * kWashDistortion ? std::min(most, 1.0f) : most);
}

Frame FitInside(const Frame& frame, Vec2 pictureSize) {
  // A picture of 100 by 50 in a frame of 200 by 200 grows by 2, the lesser ratio, and is centred
  // with 50 free above and below.
  const Vec2 size = pictureSize * std::min(frame.size.x / pictureSize.x, frame.size.y / pictureSize.y);
  return frame.Part((frame.size - size) / 2.0f, size);
}

Frame ShownFrame(const engine::DrawItem& item, const ImageShape& image, Vec2 pictureSize) {
  return image.keepAspect ? FitInside(item.frame, pictureSize) : item.frame;
}

}  // namespace

void PrepareImage(TextureCache& textures, const engine::DrawItem& item, const ImageShape& image) {
  const auto& [picture, borders] = image.sprite;
  if (const std::optional<Vec2> size = picture ? textures.DrawingSize(picture) : std::nullopt) {
    textures.Prepare(picture, RasterScale(ShownFrame(item, image, *size), borders, *size));
  }
}

void AddImage(CanvasBatch& batch, TextureCache& textures, const engine::DrawItem& item,
              const ImageShape& image) {
  const auto& [picture, borders] = image.sprite;
  // Without a picture the frame's own size stands in, so that the ratios below come to 1 and
  // fitting changes nothing.
  const Vec2 pictureSize = picture ? textures.Size(picture) : item.frame.size;
  const Frame frame = ShownFrame(item, image, pictureSize);
  const GLuint texture = picture ? textures.Flat(picture, RasterScale(frame, borders, pictureSize)) : 0;
  const CanvasBatch::Paint paint{texture, item.color, item.clip};

  const float share = std::min(image.fillAmount, 1.0f);
  // A full clock takes the other branch, where its borders are respected; a sector stretches the
  // picture whole.
  if (image.fill == Fill::Clockwise && share < 1) {
    AddSector(batch, paint, frame, share);
  } else {
    const Vec2 filled = frame.size * (image.fill == Fill::Upwards ? Vec2(1, share) : Vec2(share, 1));
    AddSlices(batch, paint, frame, borders, pictureSize, {Vec2(0), filled});
  }
}

}  // namespace platform
