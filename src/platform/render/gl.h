#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/picture.h"

// Owners of OpenGL objects. The context must be current from their making to their end.
namespace platform::gl {

template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { kGenerate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() { kDelete(1, &id_); }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A texture of those pixels, filtered linearly and clamped at its edges. It is left bound.
Texture Upload(const engine::Pixels& pixels);
/// The same, from a picture and its mipmaps.
Texture Upload(std::span<const engine::Pixels> levels);

/// A linked pair of shaders.
class Program {
 public:
  /// The sources come without a version line. Throws std::runtime_error with the compiler's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  GLuint id() const { return id_; }
  void Use() const { glUseProgram(id_); }
  /// -1, which GL ignores, when the program has no use for it.
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = glCreateProgram();
};

}  // namespace platform::gl
