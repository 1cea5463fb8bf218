/*
 * Builds simple shapes and derives normals and bounds from vertex data. Quad and Box add
 * rectangles first and recalculate afterwards, since AddRectangle leaves both untouched.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::AddRectangle(Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec2 uvTopLeft, Vec2 uvBottomRight) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  // Top left, bottom left, bottom right, top right: counter-clockwise when seen from the side that
  // halfRight x halfUp points to.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    positions.push_back(center + halfRight * (2 * corner.x - 1) + halfUp * (1 - 2 * corner.y));
    uvs.push_back(glm::mix(uvTopLeft, uvBottomRight, corner));
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
    indices.push_back(first + corner);
  }
}

Mesh Mesh::Quad(Vec2 size, Vec2 uvTopLeft, Vec2 uvBottomRight) {
  Mesh mesh{.name = "Quad"};
  mesh.AddRectangle(Vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0}, uvTopLeft, uvBottomRight);
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

Mesh Mesh::Box(Vec3 size) {
  Mesh mesh{.name = "Box"};
  const glm::mat3 half(size.x / 2, 0, 0, 0, size.y / 2, 0, 0, 0, size.z / 2);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0F, -1.0F}) {
      // Turning halfRight round together with the side keeps the cross product, and so the face,
      // pointing outwards.
      mesh.AddRectangle(half[axis] * side, half[(axis + 1) % 3] * side, half[(axis + 2) % 3]);
    }
  }
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  return mesh;
}

Bounds Mesh::MeasureBounds() const {
  if (positions.empty()) {
    return {};
  }
  // Starting at a real vertex keeps the origin out of a box that does not contain it.
  Bounds measured{positions.front(), positions.front()};
  for (const Vec3& position : positions) {
    measured = {glm::min(measured.min, position), glm::max(measured.max, position)};
  }
  return measured;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 origin = positions[indices[i]];
    // The cross product is as long as twice the triangle's area, so larger triangles weigh more in
    // the sum.
    const Vec3 area = glm::cross(positions[indices[i + 1]] - origin, positions[indices[i + 2]] - origin);
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      normals[indices[corner]] += area;
    }
  }
  for (Vec3& normal : normals) {
    // A vertex without a triangle, or with only flat ones, has no direction to normalize and gets
    // straight up.
    normal = normal == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(normal);
  }
}

}  // namespace engine
