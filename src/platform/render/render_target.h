#pragma once

#include "engine/render/screen.h"
#include "platform/render/gl.h"

namespace platform {

/// A colour and a depth buffer off the screen.
class RenderTarget {
 public:
  /// Makes it the one that is drawn to, with that size and number of samples.
  void Bind(engine::Resolution size, int samples);
  /// Stretches its colours over another framebuffer, which is left bound. With samples, the sizes must match.
  void CopyTo(GLuint framebuffer, engine::Resolution size) const;

  GLuint id() const { return framebuffer_.id(); }

 private:
  gl::Framebuffer framebuffer_;
  gl::Renderbuffer color_;
  gl::Renderbuffer depth_;
  engine::Resolution size_;
  int samples_ = 0;
};

/// A depth texture that a shader can compare against.
class ShadowMap {
 public:
  ShadowMap();

  /// Makes it the one that is drawn to, and clears it.
  void Begin() const;
  GLuint texture() const { return depth_.id(); }

 private:
  static constexpr int kSide = 1536;

  gl::Framebuffer framebuffer_;
  gl::Texture depth_;
};

}  // namespace platform
