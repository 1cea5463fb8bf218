#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "platform/render/gl.h"

namespace platform {

/// The part of a vertex that skinning changes.
struct Shape {
  engine::Vec3 position;
  engine::Vec3 normal;
};

/// The part of a vertex that it leaves alone.
struct Paint {
  engine::Vec2 uv;
  glm::u8vec4 color;
};

/// Vertices and indices on the graphics device.
class Geometry {
 public:
  Geometry();

  void SetShapes(std::span<const Shape> shapes);
  void SetPaints(std::span<const Paint> paints);
  void SetIndices(std::span<const std::uint32_t> indices);
  /// All three at once.
  void Set(const engine::Mesh& mesh);

  void Draw(engine::Mesh::Submesh range) const;

 private:
  gl::VertexArray layout_;
  gl::Buffer shapes_;
  gl::Buffer paints_;
  gl::Buffer indices_;
};

}  // namespace platform
