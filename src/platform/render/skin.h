#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "platform/render/geometry.h"

namespace platform {

/// The box round a box that has been transformed.
engine::Bounds Transformed(const engine::Bounds& bounds, const engine::Mat4& transform);

/// One renderer's copy of a skinned mesh, in world space.
///
/// Vertices are moved on the processor: looking bones up in a vertex shader is what a software rasteriser is
/// slowest at, and this way every shader serves skinned and rigid meshes alike.
class Skin {
 public:
  explicit Skin(engine::MeshRef mesh);

  const engine::MeshRef& mesh() const { return mesh_; }

  /// Takes the bones' present places, and returns a box that holds the mesh in that pose.
  engine::Bounds Follow(const engine::MeshRenderer& renderer);
  /// The mesh in the pose that it last followed.
  const Geometry& Deform();

 private:
  struct Reach {
    std::size_t bone;
    engine::Bounds bounds;  // of the vertices that it moves, at rest
  };

  engine::MeshRef mesh_;
  std::vector<Reach> reaches_;
  std::vector<engine::Mat4> palette_;
  std::vector<Shape> shapes_;
  Geometry geometry_;
  bool moved_ = true;
};

}  // namespace platform
