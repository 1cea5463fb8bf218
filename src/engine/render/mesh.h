#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 center() const { return (min + max) / 2.0F; }
  Vec3 size() const { return max - min; }
  bool operator==(const Bounds&) const = default;
};

/// Counter-clockwise triangles. Fill one in, then share it as a MeshRef; a shared mesh never changes.
/// Each vertex list but `positions` is either empty or as long as `positions`.
struct Mesh {
  /// A run of `indices` that is drawn with one material.
  struct Submesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;            // (0, 0) is a picture's top left corner
  std::vector<glm::u8vec4> colors;  // sRGB
  std::vector<glm::u8vec4> joints;  // indices into the renderer's bones
  std::vector<Vec4> weights;
  std::vector<std::uint32_t> indices;
  std::vector<Submesh> submeshes;  // empty: all indices are one
  /// For each bone, from the mesh's space to the bone's. Empty unless the mesh is skinned.
  std::vector<Mat4> inverseBindMatrices;
  Bounds bounds;

  /// A rectangle round the origin that faces +Z and shows the part of a texture between two corners.
  static Mesh Quad(Vec2 size, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
  static Mesh Box(Vec3 size);

  /// Adds positions, texture coordinates and two triangles, but no normals.
  void AddRectangle(Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec2 uvTopLeft = {0, 0},
                    Vec2 uvBottomRight = {1, 1});

  /// The box round `positions`.
  Bounds MeasureBounds() const;
  void RecalculateBounds() { bounds = MeasureBounds(); }
  /// Gives each vertex the mean direction of the triangles that share it.
  void RecalculateNormals();
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
