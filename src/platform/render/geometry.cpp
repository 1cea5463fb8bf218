/*
 * Keeps a mesh in three device buffers and draws ranges of its indices. Positions and normals are
 * apart from texture coordinates and colours, so that skinning can replace the former alone. The
 * constructor ties the buffers to the vertex layout once; the setters then only refill them.
 */
#include "platform/render/geometry.h"

#include <cstddef>

namespace platform {
namespace {

const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Fill(GLenum target, const gl::Buffer& buffer, std::span<const T> items) {
  glBindBuffer(target, buffer.id());
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

// The locations are those of the vertex shader's inputs.
Geometry::Geometry() {
  // glVertexAttribPointer records the buffer bound at that moment, so each bind must precede its
  // attributes. Refilling a buffer later keeps its id, and with it this layout.
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, shapes_.id());
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Shape), Offset(offsetof(Shape, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Shape), Offset(offsetof(Shape, normal)));
  glBindBuffer(GL_ARRAY_BUFFER, paints_.id());
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Paint), Offset(offsetof(Paint, uv)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Paint), Offset(offsetof(Paint, color)));
  for (GLuint location = 0; location < 4; ++location) {
    glEnableVertexAttribArray(location);
  }
}

void Geometry::SetShapes(std::span<const Shape> shapes) {
  Fill(GL_ARRAY_BUFFER, shapes_, shapes);
}

void Geometry::SetPaints(std::span<const Paint> paints) {
  Fill(GL_ARRAY_BUFFER, paints_, paints);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
  // The index buffer's binding is part of the bound vertex array. Without this line, Fill would
  // attach these indices to whichever geometry was bound last.
  glBindVertexArray(layout_.id());
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void Geometry::Set(const engine::Mesh& mesh) {
  std::vector<Shape> shapes;
  std::vector<Paint> paints;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    shapes.push_back({mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : engine::Vec3(0, 1, 0)});
    paints.push_back({i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vec2(0),
                      i < mesh.colors.size() ? mesh.colors[i] : glm::u8vec4(255)});
  }
  SetShapes(shapes);
  SetPaints(paints);
  SetIndices(mesh.indices);
}

void Geometry::Draw(engine::Mesh::Submesh range) const {
  glBindVertexArray(layout_.id());
  // The offset is in bytes: a range that starts at index 900 begins at byte 3600.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 Offset(range.first * sizeof(std::uint32_t)));
}

}  // namespace platform
