/*
 * Draws a frame from the main camera to the window. The draw list gathers what the camera sees;
 * the quality level then decides whether a shadow pass runs first, and together with the buffer
 * scale whether drawing goes through off-screen targets or straight to the window. The shadow
 * pass, the warm-up and the main pass all go through Submit, which switches shaders by their
 * features and resets the GL state it changed. Texture unit 0 must be the active one whenever
 * Submit runs.
 */
#include "platform/render/scene_renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace platform {

using namespace engine;

namespace {

// Treats colours as encoded with a gamma of 2, so 0.5 becomes 0.25.
Vec3 Linear(Color color) {
  const Vec3 encoded(color.r, color.g, color.b);
  return encoded * encoded;  // the shader's way back is a square root
}

void Enable(GLenum capability, bool on) {
  (on ? glEnable : glDisable)(capability);
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Clears the bound framebuffer, with black bars round the camera's part of it.
void BeginViewport(const Camera& camera, Resolution size) {
  const Viewport& part = camera.viewport;
  // Fractions of the target become whole pixels: an x of 0.25 and a width of 0.5 in 1280 pixels
  // give 320 and 640.
  const glm::ivec4 area = glm::round(Vec4(part.x, part.y, part.width, part.height) *
                                     Vec4(size.width, size.height, size.width, size.height));
  glViewport(area.x, area.y, area.z, area.w);
  // Clearing heeds the scissor box but not the viewport. So the whole target goes black first, and
  // the box then keeps the background colour inside the camera's part.
  if (part != Viewport{}) {
    ClearTo({0, 0, 0});
    glScissor(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
  }
  ClearTo(camera.background);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

SceneRenderer::SceneRenderer(Engine& engine, TextureCache& textures) : engine_(engine), drawList_(textures) {
  constexpr float kBlurredMipmap = 6;
  glSamplerParameteri(blurring_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // Level 6 is 1/64 as wide as the picture, so 512 pixels come down to 8, however large it is
  // drawn.
  glSamplerParameterf(blurring_.id(), GL_TEXTURE_MIN_LOD, kBlurredMipmap);
  glSamplerParameteri(trilinear_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void SceneRenderer::Render() {
  const Screen& screen = engine_.Service<Screen>();
  // Clears obey the scissor test and the depth mask, so both are reset before anything is cleared.
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glDepthMask(GL_TRUE);
  if (Camera* camera = Camera::Main(engine_)) {
    RenderCamera(*camera, screen);
  } else {
    seen_ = {};
    ClearTo({0, 0, 0});
  }
  glViewport(0, 0, screen.window.width, screen.window.height);
}

void SceneRenderer::RenderCamera(Camera& camera, const Screen& screen) {
  const Mat4 viewMatrix = camera.ViewMatrix();
  const Mat4 projection = camera.ProjectionMatrix();
  const std::span<const Draw> draws = drawList_.Gather(camera, viewMatrix, projection);
  // Counts the camera's own draws only; the shadow pass and the warm-up add nothing.
  seen_ = {.draws = static_cast<int>(draws.size())};
  for (const Draw& draw : draws) {
    seen_.triangles += draw.range.count / 3;
  }
  View view{.viewProjection = projection * viewMatrix,
            .eye = camera.object().worldPosition(),
            .light = Lighting::InForce(engine_),
            .quality = kQualities[screen.quality()]};
  // Shadows come before the target is chosen, because their pass changes the viewport and leaves
  // the window's framebuffer bound.
  if (view.quality.refined) {
    view.shadowMatrix = RenderShadows(draws, view.light);
  }

  const Vec2 dynamicScale = camera.allowDynamicResolution ? screen.bufferScale : Vec2(1);
  // The two scales multiply: a dynamic 0.8 at a quality of 0.7 draws at 0.56 of the size.
  const Resolution size = screen.BufferSize(dynamicScale * view.quality.bufferScale);
  const bool offScreen = size != screen.window || view.quality.samples > 0;
  if (offScreen) {
    scaled_.Bind(size, 0);
  }
  if (view.quality.samples > 0) {
    // Bound last, so this one takes the drawing, while scaled_ already has the storage to receive
    // its resolved samples.
    multisampled_.Bind(size, view.quality.samples);
  }

  BeginViewport(camera, size);
  // The exchange stores the new level and returns the old, so the warm-up runs once for each
  // change of quality. It draws into the target bound above, with the view of that level.
  if (std::exchange(warmQuality_, screen.quality()) != screen.quality()) {
    WarmUp(view);
  }
  Submit(draws, view);

  // Samples resolve only between equal sizes, so stretching to the window has to be a second step.
  if (view.quality.samples > 0) {
    multisampled_.CopyTo(scaled_.id(), size);
  }
  if (offScreen) {
    scaled_.CopyTo(0, screen.window);
  }
}

// The key light looks straight down. Only what is lit casts: the room has its shadows baked in.
Mat4 SceneRenderer::RenderShadows(std::span<const Draw> draws, const LightSettings& light) {
  constexpr float kCone = 140;  // degrees
  // The view runs along -Y, so the up vector must be another axis; with Y itself, lookAt would
  // have no sideways direction to derive.
  const Mat4 fromLight = glm::perspective(glm::radians(kCone), 1.0F, 0.15F, 8.0F) *
                         glm::lookAt(light.keyPosition, light.keyPosition - Vec3(0, 1, 0), Vec3(0, 0, 1));
  std::vector<Draw> casters;
  for (const Draw& draw : draws) {
    if (draw.lit && draw.pass != Pass::Transparent) {
      // Culling is off for casters, so faces turned away from the light write their depth too.
      casters.push_back({.geometry = draw.geometry,
                         .range = draw.range,
                         .transform = draw.transform,
                         .texture = draw.texture,
                         .doubleSided = true});
    }
  }
  if (!shadows_) {
    shadows_.emplace();
  }
  shadows_->Begin();
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, more so on steep faces, so that lit surfaces do
  // not shadow themselves.
  glPolygonOffset(3, 8);
  Submit(casters, {.viewProjection = fromLight});
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  glActiveTexture(GL_TEXTURE0 + SurfaceShader::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadows_->texture());
  // Submit binds textures to whichever unit is active; without this they would replace the shadow
  // map.
  glActiveTexture(GL_TEXTURE0);
  // Moves clip space, -1 to 1, into the 0 to 1 of texture coordinates and depths: -1 becomes 0,
  // and 0 becomes 0.5.
  return glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * fromLight;
}

// Drivers finish compiling a shader only when it is first drawn with, and again for each blend mode and
// sampler. This gets that over with for the looks that first appear in the middle of a match.
void SceneRenderer::WarmUp(const View& view) {
  std::vector<Draw> draws(5, drawList_.Blank());
  draws[0].blend = Blend::Alpha;
  draws[1].blend = Blend::Alpha;
  draws[1].lit = true;
  draws[2].tint.a = 1;
  draws[2].lit = true;
  draws[3].blurred = true;
  draws[4].blurred = true;
  draws[4].lit = true;
  Submit(draws, view);
}

void SceneRenderer::Submit(std::span<const Draw> draws, const View& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Source colours are added unscaled, so they must already carry their alpha. A source alpha of 0
  // then hides nothing behind it and purely adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::optional<ShaderFeatures> inUse;
  const SurfaceShader* shader = nullptr;
  for (const Draw& draw : draws) {
    const ShaderFeatures features{.lit = draw.lit,
                                  .tinted = draw.tint.a > 0,
                                  .cutout = draw.blend == Blend::Cutout,
                                  .refined = view.quality.refined};
    // Empty at first, so the first draw always sets up a shader. After that, neighbours with the
    // same features share one setup.
    if (std::exchange(inUse, features) != features) {
      shader = &Use(features, view);
    }
    Enable(GL_BLEND, draw.seeThrough());
    // See-through surfaces are tested against depth but do not write it, or they would hide what
    // is drawn behind them later.
    glDepthMask(draw.seeThrough() ? GL_FALSE : GL_TRUE);
    Enable(GL_CULL_FACE, !draw.doubleSided);
    // A mirroring transform, such as a scale of (-1, 1, 1) with determinant -1, reverses the
    // winding; without the switch, culling would remove the wrong faces.
    glFrontFace(glm::determinant(glm::mat3(draw.transform)) < 0 ? GL_CW : GL_CCW);
    glBindTexture(GL_TEXTURE_2D, draw.texture);
    glBindSampler(0, draw.blurred ? blurring_.id() : view.quality.refined ? trilinear_.id() : 0);

    // An unlit surface has no sheen to carry its glow, so it is simply brighter.
    const Vec4 color = draw.lit ? draw.color : draw.color + Vec4(draw.emissive, 0);
    glUniformMatrix4fv(shader->transform, 1, GL_FALSE, glm::value_ptr(draw.transform));
    glUniform4fv(shader->color, 1, glm::value_ptr(color));
    glUniform3fv(shader->emissive, 1, glm::value_ptr(draw.emissive));
    glUniform4fv(shader->tint, 1, glm::value_ptr(draw.tint));
    glUniform3f(shader->finish, view.quality.sheen ? draw.gloss : 0, draw.doubleSided ? 1 : 0,
                draw.blend == Blend::Additive ? 0 : 1);
    draw.geometry->Draw(draw.range);
  }
  // A sampler left bound would override the filters of other textures on this unit.
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) {
    glDisable(capability);
  }
}

const SurfaceShader& SceneRenderer::Use(ShaderFeatures features, const View& view) {
  // The shader is built only when these features are first asked for. Its uniforms are set on
  // every switch, since each program keeps its own and the view differs between passes.
  const SurfaceShader& shader = shaders_.try_emplace(features, features).first->second;
  const LightSettings& light = view.light;
  shader.program.Use();
  glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniformMatrix4fv(shader.shadowMatrix, 1, GL_FALSE, glm::value_ptr(view.shadowMatrix));
  glUniform3fv(shader.eye, 1, glm::value_ptr(view.eye));
  // The fourth component is the inverse square of the range: a range of 4 gives 0.0625. The range
  // must not be 0.
  glUniform4fv(shader.key, 1, glm::value_ptr(Vec4(light.keyPosition, 1 / (light.keyRange * light.keyRange))));
  glUniform3fv(shader.keyColor, 1, glm::value_ptr(Linear(light.keyColor) * light.keyIntensity));
  glUniform3fv(shader.ambient, 1, glm::value_ptr(Linear(light.ambient)));
  glUniform3fv(shader.rim, 1, glm::value_ptr(view.quality.sheen ? Linear(light.rim) : Vec3(0)));
  return shader;
}

}  // namespace platform
