#pragma once

#include <compare>

#include "platform/render/gl.h"

namespace platform {

/// What sets one variant of the surface shader apart from the others.
struct ShaderFeatures {
  bool lit = false;
  bool tinted = false;
  bool cutout = false;
  bool refined = false;  // light for each pixel, and shadows

  auto operator<=>(const ShaderFeatures&) const = default;
};

/// The shader that draws every surface, with the places of its uniforms.
struct SurfaceShader {
  static constexpr int kShadowUnit = 1;

  explicit SurfaceShader(ShaderFeatures features);

  gl::Program program;
  // The same for a whole pass.
  GLint viewProjection = program.Uniform("viewProjection");
  GLint shadowMatrix = program.Uniform("shadowMatrix");
  GLint eye = program.Uniform("eye");
  GLint key = program.Uniform("key");
  GLint keyColor = program.Uniform("keyColor");
  GLint ambient = program.Uniform("ambient");
  GLint rim = program.Uniform("rim");
  // For each draw.
  GLint transform = program.Uniform("transform");
  GLint color = program.Uniform("color");
  GLint emissive = program.Uniform("emissive");
  GLint tint = program.Uniform("tint");
  GLint finish = program.Uniform("finish");
};

}  // namespace platform
