/*
 * Poses a skinned mesh by blending its vertices with bone matrices. The constructor finds which
 * rest positions each bone moves; Follow refreshes the matrices and bounds the pose from those
 * boxes without touching a vertex; Deform then does the costly blending, but only if a matrix has
 * changed. Follow has to come first, as the palette starts with zero matrices.
 */
#include "platform/render/skin.h"

#include <map>

namespace platform {
namespace {

using engine::Bounds;
using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

Bounds Union(const Bounds& a, const Bounds& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

// Taking absolute columns finds the furthest corner without trying all eight. A quarter turn about
// z changes half sizes (1, 2, 0) into a reach of (2, 1, 0).
Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
  const Vec3 center = transform * Vec4(bounds.center(), 1);
  const Vec3 half = bounds.size() / 2.0F;
  const Vec3 reach =
      glm::abs(transform[0]) * half.x + glm::abs(transform[1]) * half.y + glm::abs(transform[2]) * half.z;
  return {center - reach, center + reach};
}

Skin::Skin(engine::MeshRef mesh) : mesh_(std::move(mesh)), shapes_(mesh_->positions.size()) {
  geometry_.Set(*mesh_);
  std::map<std::size_t, Bounds> reaches;
  for (std::size_t i = 0; i < mesh_->positions.size(); ++i) {
    const Bounds point{mesh_->positions[i], mesh_->positions[i]};
    for (int k = 0; k < 4; ++k) {
      if (mesh_->weights[i][k] > 0) {
        // A new box starts as this point, so that the origin is not drawn into it.
        Bounds& reach = reaches.try_emplace(mesh_->joints[i][k], point).first->second;
        reach = Union(reach, point);
      }
    }
  }
  for (const auto& [bone, bounds] : reaches) {
    reaches_.push_back({bone, bounds});
    // The map runs in ascending order, so this only grows the palette.
    palette_.resize(bone + 1, Mat4(0));
  }
}

Bounds Skin::Follow(const engine::MeshRenderer& renderer) {
  std::optional<Bounds> whole;
  for (const auto& [bone, bounds] : reaches_) {
    const bool bound =
        bone < std::min(renderer.bones.size(), mesh_->inverseBindMatrices.size()) && renderer.bones[bone];
    const Mat4 matrix = bound ? renderer.bones[bone]->worldMatrix() * mesh_->inverseBindMatrices[bone]
                              : renderer.object().worldMatrix();
    // The flag gathers changes over several calls until Deform clears it.
    moved_ |= std::exchange(palette_[bone], matrix) != matrix;
    const Bounds part = Transformed(bounds, matrix);
    whole = Union(whole.value_or(part), part);
  }
  return whole.value_or(Bounds{});
}

const Geometry& Skin::Deform() {
  if (!std::exchange(moved_, false)) {
    return geometry_;
  }
  const engine::Mesh& mesh = *mesh_;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const Vec3 position = mesh.positions[i];
    const Vec3 normal = mesh.normals.empty() ? Vec3(0, 1, 0) : mesh.normals[i];
    Vec4 movedPosition(0);
    Vec4 movedNormal(0);
    for (int k = 0; k < 4; ++k) {
      if (const float weight = mesh.weights[i][k]; weight > 0) {
        const Mat4& bone = palette_[mesh.joints[i][k]];
        movedPosition +=
            (bone[0] * position.x + bone[1] * position.y + bone[2] * position.z + bone[3]) * weight;
        // A normal is a direction, so the bone's translation, bone[3], is left out.
        movedNormal += (bone[0] * normal.x + bone[1] * normal.y + bone[2] * normal.z) * weight;
      }
    }
    shapes_[i] = {movedPosition, movedNormal};
  }
  geometry_.SetShapes(shapes_);
  return geometry_;
}

}  // namespace platform
