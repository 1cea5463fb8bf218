#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/render/model.h"
#include "invisible_window.h"
#include "platform/window/application.h"

namespace platform {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kBlack{0, 0, 0};

MATCHER_P(Shows, color, "") {
  return glm::distance(arg, Vec3(color.r, color.g, color.b)) < 0.06F;
}

/// The real window and renderer, on a driver that needs no display. The camera looks at the origin from +Z.
class Renderer : public testing::Test {
 protected:
  Renderer() { camera_.object().SetLocalPosition({0, 0, 3}); }

  Object& Place(Vec3 position) {
    Object& object = engine_.world().Create("Thing");
    object.SetLocalPosition(position);
    return object;
  }

  MeshRenderer& PlaceQuad(Vec3 position, Material material) {
    material.unlit = true;
    return Place(position).Add<MeshRenderer>(std::make_shared<Mesh>(Mesh::Quad({1, 1})),
                                             std::make_shared<Material>(material));
  }

  void Shoot(double seconds = 0) {
    application_.RunFrame(seconds);
    frame_ = application_.Capture();
  }

  Vec3 At(Vec3 point) const {
    const glm::ivec2 pixel = camera_.WorldToScreen(point).value();
    const std::uint8_t* rgba = &frame_.rgba.at(4 * (pixel.y * frame_.width + pixel.x));
    return Vec3(rgba[0], rgba[1], rgba[2]) / 255.0F;
  }

  Application application_{support::InvisibleWindow({320, 180}), {}};
  Engine& engine_ = application_.engine();
  Camera& camera_ = engine_.world().Create("Camera").Add<Camera>();
  Pixels frame_;
};

TEST_F(Renderer, DrawsTexturesDepthBlendingAndOutlinesAtEveryQuality) {
  const PictureRef redOverBlue = Picture::FromPixels({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
  PlaceQuad({-1.5F, 0, 0}, {.texture = redOverBlue});
  PlaceQuad({0, 0.5F, 0}, {.color = kGreen.WithAlpha(0.5F), .blend = Blend::Alpha});
  PlaceQuad({0, 0, -0.1F}, {.color = kRed});
  PlaceQuad({0, -0.5F, -0.2F}, {.color = kBlue});
  auto& outline = PlaceQuad({1.5F, 0, 0}, {.color = kBlue}).object().Add<Outline>();
  outline.highlighted = true;
  outline.color = kGreen;
  outline.width = 0.2F;
  PlaceQuad({0, 0, 1}, {}).object().layer = 5;
  camera_.layerMask = 1;

  std::vector<std::vector<std::uint8_t>> pictures;
  for (int quality = 0; quality < std::ssize(Screen::kQualityNames); ++quality) {
    SCOPED_TRACE(quality);
    engine_.Service<Screen>().SetQuality(quality);
    Shoot();
    EXPECT_GT(At({-1.5F, 0.25F, 0}).r, 0.9F);
    EXPECT_GT(At({-1.5F, -0.25F, 0}).b, 0.9F);
    EXPECT_THAT(At({0, 0.25F, 0}), Shows(Color{0.5F, 0.5F, 0}));
    EXPECT_THAT(At({0, -0.25F, 0}), Shows(kRed));
    EXPECT_THAT(At({0, -0.75F, 0}), Shows(kBlue));
    EXPECT_THAT(At({1.5F, 0, 0}), Shows(kBlue));
    EXPECT_THAT(At({1.5F, 0.6F, 0}), Shows(kGreen));
    EXPECT_THAT(At({1.5F, 0.9F, 0}), Shows(kBlack));
    EXPECT_EQ(std::ranges::count(pictures, frame_.rgba), 0) << "the same as a lower quality";
    pictures.push_back(frame_.rgba);
  }
}

TEST_F(Renderer, LightsASkinnedCharacterWhereItsAnimatorPutsIt) {
  Object& puppet = Place({0, -1, 1.5F});
  engine_.assets().Load<Model>("models/characters/captain.glb")->Instantiate(puppet);
  const Object& head = puppet.Require("HeadPivot");
  AnimationClip leaving{.length = 1, .tracks = {{.node = "HeadPivot"}}};
  leaving.tracks[0].position = {{0, 1}, {Vec3(0), Vec3(0, 0, 0.7F)}};
  auto controller = std::make_shared<AnimatorController>();
  controller->AddLayer("Head").Once("Leave", std::make_shared<AnimationClip>(leaving));
  puppet.Add<Animator>(controller);

  Shoot();
  const Vec3 faceAtRest = head.worldPosition() + Vec3(0, 0.12F, 0);
  const float litFace = At(faceAtRest).r;
  EXPECT_GT(litFace, 0.2F);

  Shoot(1);
  const Vec3 faceMoved = head.worldPosition() + Vec3(0, 0.12F, 0);
  EXPECT_THAT(At(faceAtRest), Shows(kBlack));
  EXPECT_GT(At(faceMoved).r, 0.2F);

  const float underTheLamp = At(faceMoved).r;
  Place({}).Add<Lighting>().keyIntensity = 0;
  Shoot();
  EXPECT_LT(At(faceMoved).r, underTheLamp * 0.7F);
}

TEST_F(Renderer, DrawsParticlesWithoutTouchingTheGamesRandomSource) {
  Place({1, 0, 0}).Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                                        .burst = 20,
                                                        .speed = {0, 0},
                                                        .startSize = 1,
                                                        .endSize = 1,
                                                        .startColor = kRed,
                                                        .endColor = kRed});
  Random untouched = engine_.random();

  Shoot(0.1);
  EXPECT_THAT(At({1, 0, 0}), Shows(kRed));
  Shoot(1.1);
  EXPECT_THAT(At({1, 0, 0}), Shows(kBlack));
  EXPECT_EQ(engine_.random().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace platform
