#pragma once

#include <span>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "platform/render/gl.h"

namespace platform {

/// Gathers a frame's flat polygons, and draws them in order with as few calls as it can.
class CanvasBatch {
 public:
  struct Corner {
    engine::Vec2 pixel;  // from the window's top left
    engine::Vec2 uv;
  };
  struct Paint {
    GLuint texture = 0;  // with premultiplied alpha; 0 for a plain colour
    engine::Color color;
    engine::Box clip;
  };

  CanvasBatch();

  /// Adds the triangles that fan out from the first corner.
  void AddFan(std::span<const Corner> corners, const Paint& paint);
  /// Blends everything into the bound framebuffer, and forgets it. Blending and scissoring are left off.
  void Flush(engine::Resolution window);

 private:
  struct Vertex {
    Corner corner;
    engine::Vec4 color;
  };
  struct Run {
    GLuint texture;
    engine::Box clip;
    GLint first;
    GLsizei count;
  };

  gl::Program textured_;
  gl::Program plain_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace platform
