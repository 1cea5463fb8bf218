/*
 * Turns polygons given in window pixels into one vertex list, cut into runs that share a texture
 * and a clip box. AddFan appends to that list; Flush uploads it in one go, draws the runs in the
 * order they came, and empties both lists for the next frame.
 */
#include "platform/canvas/canvas_batch.h"

namespace platform {
namespace {

// Pixel (0, 0) is the top left, so y is negated: it lands at (-1, 1) in GL's clip space.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 color;
uniform vec2 window;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = corner.zw;
  tint = color;
  gl_Position = vec4((corner.xy / window * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

constexpr std::string_view kPlainShader = R"(
precision highp float;
flat in vec4 tint;
out vec4 result;
void main() { result = tint; })";

}  // namespace

CanvasBatch::CanvasBatch() : textured_(kVertexShader, kTexturedShader), plain_(kVertexShader, kPlainShader) {
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

void CanvasBatch::AddFan(std::span<const Corner> corners, const Paint& paint) {
  // Only the last run can grow. Joining an earlier one that matches would save a call, but would
  // draw this polygon beneath those added since.
  if (runs_.empty() || runs_.back().texture != paint.texture || runs_.back().clip != paint.clip) {
    runs_.push_back({paint.texture, paint.clip, static_cast<GLint>(vertices_.size()), 0});
  }
  const auto [r, g, b, a] = paint.color;
  // Premultiplied to suit the blend function in Flush: (1, 0.5, 0) at alpha 0.5 becomes (0.5,
  // 0.25, 0, 0.5).
  const engine::Vec4 color(r * a, g * a, b * a, a);
  // Four corners give the triangles 0-1-2 and 0-2-3, so six vertices. The fan covers the outline
  // properly if all of it can be seen from the first corner.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    vertices_.insert(vertices_.end(), {{corners[0], color}, {corners[i - 1], color}, {corners[i], color}});
    runs_.back().count += 3;
  }
}

void CanvasBatch::Flush(engine::Resolution window) {
  glViewport(0, 0, window.width, window.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices_).size_bytes()), vertices_.data(),
               GL_STREAM_DRAW);
  for (const gl::Program* program : {&plain_, &textured_}) {
    program->Use();
    glUniform2f(program->Uniform("window"), static_cast<float>(window.width),
                static_cast<float>(window.height));
  }

  for (const Run& run : runs_) {
    const glm::ivec2 min = glm::round(run.clip.min);
    const glm::ivec2 max = glm::round(run.clip.max);
    // GL counts scissor rows from the bottom: in a window 1080 high, a clip from y 100 to 300
    // starts at 780.
    glScissor(min.x, window.height - max.y, max.x - min.x, max.y - min.y);
    (run.texture != 0 ? textured_ : plain_).Use();
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }

  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  vertices_.clear();
  runs_.clear();
}

}  // namespace platform
