/*
 * Turns shader sources into linked programs and pixels into textures. A program compiles and
 * attaches its vertex and fragment stages before it links them, and a failure at either step
 * throws with GL's own log. Uploading one picture is the case of a mipmap chain with a single
 * level.
 */
#include "platform/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  // GLSL ES wants the version directive on the first line. The copy also ends in a null, which
  // glShaderSource needs here because it is given no length.
  const std::string text = "#version 300 es\n" + std::string(source);
  const char* const start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // the program keeps it alive

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
  }
}

}  // namespace

Texture Upload(const engine::Pixels& pixels) {
  return Upload(std::span(&pixels, 1));
}

Texture Upload(std::span<const engine::Pixels> levels) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture.id());
  // The storage is fixed from here on. There must be at least one level, and each must be half the
  // one before, rounded down but at least 1: 5x3, then 2x1, then 1x1.
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width,
                 levels[0].height);
  for (GLint level = 0; const engine::Pixels& pixels : levels) {
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
  }
  // This filter reads level 0 alone; smaller levels count only where a sampler object with a
  // mipmap filter overrides it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
  Attach(id_, GL_VERTEX_SHADER, vertexSource);
  Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id_);

  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    Message message{};
    glGetProgramInfoLog(id_, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("A shader does not link: ") + message.data());
  }
}

}  // namespace platform::gl
