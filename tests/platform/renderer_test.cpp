/*
 * Draws small scenes with the whole application in an invisible window and judges the renderer by
 * the colours in the captured pictures. A test places objects, runs a frame with Shoot, and then
 * reads world points with At, which projects them through the same camera that drew them. At reads
 * the last captured frame, so a change to the scene shows only after another Shoot. Expected
 * colours come from unlit materials, except in the skinned character's test, which compares
 * brightness instead.
 */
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

// The tolerance is a distance over the three channels together, about 15 of 255 levels, which
// leaves room for rounding and blending but not for a neighbouring colour.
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

  // The camera must not have moved since the last Shoot, or the point is projected to a pixel of
  // another view. A point that has no place on the screen makes value() throw.
  Vec3 At(Vec3 point) const {
    const glm::ivec2 pixel = camera_.WorldToScreen(point).value();
    const std::uint8_t* rgba = &frame_.rgba.at(4 * (pixel.y * frame_.width + pixel.x));
    return Vec3(rgba[0], rgba[1], rgba[2]) / 255.0F;
  }

  // The order of these members matters: the engine belongs to the application, and the camera is
  // created in that engine's world.
  Application application_{support::InvisibleWindow({320, 180}), {}};
  Engine& engine_ = application_.engine();
  Camera& camera_ = engine_.world().Create("Camera").Add<Camera>();
  Pixels frame_;
};

TEST_F(Renderer, DrawsTexturesDepthBlendingAndOutlinesAtEveryQuality) {
  // One pixel wide and two high, with the red row first; the checks at y = 0.25 and -0.25 expect
  // that row at the top.
  const PictureRef redOverBlue = Picture::FromPixels({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
  PlaceQuad({-1.5F, 0, 0}, {.texture = redOverBlue});
  // Placed before the red quad that it half covers, so the right blend depends on the renderer's
  // ordering and not on the order of creation. Where they overlap, half green over red gives (0.5,
  // 0.5, 0).
  PlaceQuad({0, 0.5F, 0}, {.color = kGreen.WithAlpha(0.5F), .blend = Blend::Alpha});
  PlaceQuad({0, 0, -0.1F}, {.color = kRed});
  // Behind the red quad but placed after it, so only the depth test keeps red at y = -0.25. Red
  // ends at y = -0.5, which leaves blue alone at -0.75.
  PlaceQuad({0, -0.5F, -0.2F}, {.color = kBlue});
  auto& outline = PlaceQuad({1.5F, 0, 0}, {.color = kBlue}).object().Add<Outline>();
  outline.highlighted = true;
  outline.color = kGreen;
  // The quad ends at y = 0.5 and its outline at 0.7, so 0.6 must be green and 0.9 background.
  outline.width = 0.2F;
  // Nearest to the camera and in front of the middle quads, this one would spoil their colours if
  // the mask, which has only the bit of layer 0, did not leave it out.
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
    // Each quality level must change at least one byte of the picture, or the setting has no
    // effect here.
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
  // Taken after the frame has run, since the animator sets the head's position during it.
  const Vec3 faceAtRest = head.worldPosition() + Vec3(0, 0.12F, 0);
  const float litFace = At(faceAtRest).r;
  EXPECT_GT(litFace, 0.2F);

  Shoot(1);
  const Vec3 faceMoved = head.worldPosition() + Vec3(0, 0.12F, 0);
  EXPECT_THAT(At(faceAtRest), Shows(kBlack));
  EXPECT_GT(At(faceMoved).r, 0.2F);

  const float underTheLamp = At(faceMoved).r;
  // No time passes in the next frame, so the head stays put and the same pixel is compared with
  // and without the key light.
  Place({}).Add<Lighting>().keyIntensity = 0;
  Shoot();
  EXPECT_LT(At(faceMoved).r, underTheLamp * 0.7F);
}

// A large mesh, such as a wall of the room, is sent in pieces, each only when it is in view. The picture is
// the same as that of its squares drawn one by one.
TEST_F(Renderer, SendsOnlyThePiecesOfALargeMeshThatAreInView) {
  // A wall from x = -1 to 31 and y = -1 to 1, in squares that are red and blue like a chessboard's.
  constexpr int kColumns = 128;
  constexpr int kRows = 8;
  constexpr float kSide = 0.25F;
  Object& squares = Place({});
  Mesh wall{.name = "Wall"};
  // A row runs the wall's whole 32 metres before the next begins, so neighbours in the index list
  // can lie far apart.
  for (int row = 0; row < kRows; ++row) {  // so that its triangles come in another order than its pieces
    for (int column = 0; column < kColumns; ++column) {
      const Vec3 at(-1 + (static_cast<float>(column) + 0.5F) * kSide,
                    -1 + (static_cast<float>(row) + 0.5F) * kSide, 0);
      const Color color = (column + row) % 2 == 0 ? kRed : kBlue;
      Mesh square;
      square.AddRectangle(Vec3(0), {kSide / 2, 0, 0}, {0, kSide / 2, 0});
      square.colors.assign(4, glm::u8vec4(Vec4(color.r, color.g, color.b, 1) * 255.0F));
      square.RecalculateNormals();
      square.RecalculateBounds();
      for (std::size_t corner = 0; corner < 4; ++corner) {
        wall.positions.push_back(square.positions[corner] + at);
        wall.colors.push_back(square.colors[corner]);
      }
      for (const std::uint32_t index : square.indices) {
        // The square's four corners are already appended, so size - 4 is its first one: for the
        // second square, 8 - 4 + index gives 4 to 7.
        wall.indices.push_back(static_cast<std::uint32_t>(wall.positions.size()) - 4 + index);
      }
      Object& alone = squares.CreateChild("Square");
      alone.SetLocalPosition(at);
      alone.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(square)),
                              std::make_shared<Material>(Material{.unlit = true}));
    }
  }
  wall.RecalculateNormals();
  wall.RecalculateBounds();
  const std::int64_t everyTriangle = 2 * kColumns * kRows;
  Object& whole = Place({});
  whole.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(wall)),
                          std::make_shared<Material>(Material{.unlit = true}));

  // From close by, a few metres of it are in view, and so, step by step along it, every part of it.
  for (float x = -0.5F; x < 32; x += 4) {
    SCOPED_TRACE(x);
    camera_.object().SetLocalPosition({x, 0, 3});
    // Just one of the two versions is active in each shot, so the triangle count read below
    // belongs to the large mesh alone.
    squares.SetActive(true);
    whole.SetActive(false);
    Shoot();
    const std::vector<std::uint8_t> oneByOne = frame_.rgba;
    squares.SetActive(false);
    whole.SetActive(true);
    Shoot();
    // The last stop, x = 31.5, is beyond the wall's end at 31, so the point is held at 30 to stay
    // on it.
    EXPECT_THAT(At({std::min(x, 30.0F), 0.1F, 0}), testing::Not(Shows(kBlack)));
    // A quarter of the 2048 triangles is 512, or 8 metres of wall.
    EXPECT_LE(application_.sceneRenderer().seen().triangles, everyTriangle / 4);
    // A triangle covers a hundred pixels or more; rounding may move an edge by one.
    constexpr int kEdgesPixels = 8;
    int differing = 0;
    for (std::size_t at = 0; at < oneByOne.size(); at += 4) {
      differing += !std::equal(&oneByOne[at], &oneByOne[at] + 3, &frame_.rgba[at]);
    }
    EXPECT_LE(differing, kEdgesPixels);
  }
  camera_.object().SetLocalPosition({15, 0, 22});
  Shoot();
  EXPECT_EQ(application_.sceneRenderer().seen().triangles, everyTriangle) << "all of it, from afar";
}

TEST_F(Renderer, DrawsParticlesWithoutTouchingTheGamesRandomSource) {
  Place({1, 0, 0}).Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                                        .burst = 20,
                                                        .speed = {0, 0},
                                                        .startSize = 1,
                                                        .endSize = 1,
                                                        .startColor = kRed,
                                                        .endColor = kRed});
  // A copy of the generator in its present state. If drawing particles took a number from the
  // engine's own, the two would give different numbers at the end.
  Random untouched = engine_.random();

  Shoot(0.1);
  EXPECT_THAT(At({1, 0, 0}), Shows(kRed));
  Shoot(1.1);
  EXPECT_THAT(At({1, 0, 0}), Shows(kBlack));
  EXPECT_EQ(engine_.random().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace platform
