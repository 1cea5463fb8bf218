#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/lighting.h"
#include "platform/render/draw_list.h"
#include "platform/render/quality.h"
#include "platform/render/render_target.h"
#include "platform/render/shaders.h"

namespace platform {

/// Draws an engine's 3D scene as its main camera sees it.
class SceneRenderer {
 public:
  SceneRenderer(engine::Engine& engine, TextureCache& textures);

  /// Fills the window's framebuffer. It is left bound with a full viewport, and with depth test, culling,
  /// scissor and blending off.
  void Render();

  /// What the last frame drew of the scene, shadows left out: the measure of a scene's cost.
  struct Seen {
    int draws = 0;
    std::int64_t triangles = 0;
  };
  const Seen& seen() const { return seen_; }

 private:
  /// What is the same for all draws of a pass.
  struct View {
    engine::Mat4 viewProjection{1};
    engine::Mat4 shadowMatrix{1};
    engine::Vec3 eye{0};
    engine::LightSettings light;
    Quality quality{};
  };

  void RenderCamera(engine::Camera& camera, const engine::Screen& screen);
  engine::Mat4 RenderShadows(std::span<const Draw> draws, const engine::LightSettings& light);
  void WarmUp(const View& view);
  void Submit(std::span<const Draw> draws, const View& view);
  const SurfaceShader& Use(ShaderFeatures features, const View& view);

  engine::Engine& engine_;
  DrawList drawList_;
  std::map<ShaderFeatures, SurfaceShader> shaders_;
  gl::Sampler blurring_;
  gl::Sampler trilinear_;
  RenderTarget scaled_;
  RenderTarget multisampled_;
  std::optional<ShadowMap> shadows_;
  int warmQuality_ = -1;
  Seen seen_;
};

}  // namespace platform
