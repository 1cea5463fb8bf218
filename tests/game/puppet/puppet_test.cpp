#include "scenes/puppet/puppet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "support/test_engine.h"

namespace quibbet::scenes {
namespace {

using testing::ElementsAre;

class PuppetTest : public testing::Test {
 protected:
  void Seat(PuppetRole role, int skin = 0) {
    game.world().Instantiate("Seat", [&](Object& root) { puppet = BuildPuppet(root, skin, role); });
    Play(0.1);
  }

  void Play(double seconds) {
    game.StepSeconds(seconds);
    ApplyPoses(game);
  }

  void Set(AnimatorName parameter, bool value) { puppet.animator->SetBool(parameter, value); }

  /// A camera where the seat's own view has it, as wide as that view.
  Camera& OwnView() {
    auto& camera = puppet.eye->CreateChild("Camera").Add<Camera>();
    camera.fieldOfView = 58;
    return camera;
  }

  static Vec3 PointOf(const Object& object, Vec3 local) { return object.worldMatrix() * Vec4(local, 1); }
  Vec3 HeadCentre() const { return PointOf(*puppet.headJoint, {0, 0.12F, 0.02F}); }

  /// The barrel points into the temple and a little forward, so its line crosses the skull this near its
  /// centre.
  static constexpr float kThroughTheSkull = 0.08F;

  /// How far from `target` a shot would pass; far when it is behind the muzzle.
  float Miss(Vec3 target) const {
    const Vec3 along = puppet.muzzle->worldRotation() * Vec3(0, 0, 1);
    const Vec3 offset = target - puppet.muzzle->worldPosition();
    return glm::distance(offset, along * std::max(glm::dot(offset, along), 0.0F));
  }

  static bool Drawn(const Object& object) { return object.GetInTree<MeshRenderer>().front()->live(); }

  /// Where the skin puts each vertex of a mesh whose heaviest joint's name starts with one of `joints`.
  static std::vector<Vec3> Skinned(const Object& meshObject, std::initializer_list<std::string_view> joints) {
    const MeshRenderer& renderer = *meshObject.Get<MeshRenderer>();
    const Mesh& mesh = *renderer.mesh();
    std::vector<Mat4> moves;
    std::vector<bool> chosen;
    for (std::size_t bone = 0; bone < renderer.bones.size(); ++bone) {
      moves.push_back(renderer.bones[bone]->worldMatrix() * mesh.inverseBindMatrices[bone]);
      const std::string& name = renderer.bones[bone]->name();
      chosen.push_back(
          std::ranges::any_of(joints, [&](std::string_view start) { return name.starts_with(start); }));
    }
    std::vector<Vec3> points;
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
      const Vec4 weights = mesh.weights[vertex];
      const glm::u8vec4 bones = mesh.joints[vertex];
      int heaviest = 0;
      Mat4 move(0);
      for (int i = 0; i < 4; ++i) {
        move += moves[bones[i]] * weights[i];
        heaviest = weights[i] > weights[heaviest] ? i : heaviest;
      }
      if (chosen[bones[heaviest]]) {
        points.emplace_back(move * Vec4(mesh.positions[vertex], 1));
      }
    }
    return points;
  }

  /// Dies at either table as the rules have it, from the revolver at the temple or the last drink, and plays
  /// on for `after` seconds: by default until the collapse has settled.
  void Die(PuppetRole role, std::optional<double> after = std::nullopt) {
    if (role == PuppetRole::Cards) {
      Set("Roulet", true);
      Play(7);
      Set("Roulet", false);
    } else {
      Set("Drink", true);
      Play(0.05);
    }
    Set("Dead", true);
    Play(after.value_or(role == PuppetRole::Cards ? 4 : 8));
  }

  /// How far the head is turned from the puppet's own forward, to its left, in degrees.
  float HeadYaw() const {
    const Vec3 ahead =
        glm::inverse(puppet.root->worldRotation()) * (puppet.headJoint->worldRotation() * Vec3(0, 0, 1));
    return glm::degrees(std::atan2(ahead.x, ahead.z));
  }

  support::TestEngine game;
  Puppet puppet;
};

TEST_F(PuppetTest, EverySkinFitsTheClipsOfEveryRole) {
  for (int skin = -1; skin <= kPuppetSkins; ++skin) {
    for (const auto role : {PuppetRole::Display, PuppetRole::Cards, PuppetRole::Dice, PuppetRole::Roulette}) {
      Seat(role, skin);
      Set("Winner", true);
      Play(1);
      EXPECT_GT(puppet.leftHandJoint->worldPosition().y, HeadCentre().y) << "skin " << skin;
    }
  }
}

TEST_F(PuppetTest, RevolverIsAtTheHeadForThePullAndBackOnTheTableAfterIt) {
  Seat(PuppetRole::Cards);
  std::vector<PuppetCue> cues;
  puppet.cues->reached.Add([&](PuppetCue cue) { cues.push_back(cue); });
  const Vec3 onTable = puppet.gun->worldPosition();
  puppet.headAnimator->SetEnabled(true);

  Set("Roulet", true);
  Play(6);
  puppet.headAnimator->CrossFade("看右边", 0.25F);
  Play(1);
  EXPECT_LT(Miss(HeadCentre()), kThroughTheSkull);
  EXPECT_NEAR(glm::distance(puppet.muzzle->worldPosition(), HeadCentre()), 0.13F, 0.02F);

  Set("Roulet", false);
  Play(3.5);
  EXPECT_LT(glm::distance(puppet.gun->worldPosition(), onTable), 0.002F);

  Set("Roulet", true);
  Play(7);
  Set("Dead", true);
  Set("Roulet", false);
  Play(5);
  EXPECT_THAT(cues, ElementsAre(PuppetCue::Cock, PuppetCue::EmptyClick, PuppetCue::PutDown, PuppetCue::Cock,
                                PuppetCue::Shot));
}

// Every skin at the moment of the pull: the muzzle is on the temple, and no hair, hat or curl comes near the
// barrel behind it. The tip rests on the temple, where hair may lie flat on the skin; further back the
// sights, which rise 0.033 over the bore, must clear it with a little air.
TEST_F(PuppetTest, TheMuzzleMeetsEveryTempleClearOfTheHair) {
  constexpr float kTip = 0.02F;
  constexpr float kBarrelReach = 0.038F;
  constexpr float kBarrelLength = 0.12F;
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    Seat(PuppetRole::Cards, skin);
    Set("Roulet", true);
    Play(6.5);
    const Vec3 muzzle = puppet.muzzle->worldPosition();
    const Vec3 along = puppet.muzzle->worldRotation() * Vec3(0, 0, 1);
    float hair = 1;
    for (const Vec3 point : Skinned(*puppet.headwearMesh, {"Head"})) {
      const float back = glm::dot(muzzle - point, along);
      if (back > kTip && back < kBarrelLength) {
        hair = std::min(hair, glm::distance(point, muzzle - along * back));
      }
    }
    float skull = 1;
    for (const Vec3 point : Skinned(*puppet.headMesh, {"Head", "Jaw"})) {
      skull = std::min(skull, glm::distance(point, muzzle));
    }
    EXPECT_GT(hair, kBarrelReach) << "skin " << skin;
    EXPECT_LT(skull, 0.03F) << "skin " << skin;
    EXPECT_LT(Miss(HeadCentre()), kThroughTheSkull) << "skin " << skin;
  }
}

// The head looks down at the revolver rather than round at it, and faces ahead while the muzzle is at the
// temple: a head turned to a neighbour brings the barrel across its face.
TEST_F(PuppetTest, TheHeadFacesAheadThroughThePull) {
  Seat(PuppetRole::Cards);
  Set("Roulet", true);
  float widest = 0;
  float atTheTemple = 0;
  for (double time = 0.1; time < 6.9; time += 0.1) {
    Play(0.1);
    widest = std::max(widest, std::abs(HeadYaw()));
    if (time > 5.5) {
      atTheTemple = std::max(atTheTemple, std::abs(HeadYaw()));
    }
  }
  EXPECT_LT(widest, 15.0F);
  EXPECT_LT(atTheTemple, 2.0F);
}

// Seen from the seat opposite and from the seats at either side, the revolver never passes in front of the
// eyes, nose or mouth: it is raised beside the head and turned in to the temple there, and lowered the same
// way.
TEST_F(PuppetTest, TheRevolverKeepsOutOfTheFaceOnItsWayToTheTemple) {
  constexpr float kBarrelLength = 0.15F;
  constexpr float kBarrelRadius = 0.016F;
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    Seat(PuppetRole::Cards, skin);
    const Mat4 seat = puppet.root->worldMatrix();
    const std::array viewers{Vec3(seat * Vec4(0, 1.4F, 1.96F, 1)), Vec3(seat * Vec4(0.98F, 1.4F, 0.98F, 1)),
                             Vec3(seat * Vec4(-0.98F, 1.4F, 0.98F, 1))};
    // The raise, the pull and the click, and then the revolver lowered and laid down.
    Set("Roulet", true);
    std::string when;
    for (double time = 0.05; time < 9.5; time += 0.05) {
      if (time > 7.0) {
        Set("Roulet", false);
      }
      Play(0.05);
      // The eyes, nose and mouth: the front of the head, within the width of the eyes and between chin and
      // brow.
      const Mat4 toHead = glm::inverse(puppet.headJoint->worldMatrix());
      std::vector<Vec3> face;
      for (const Vec3 point : Skinned(*puppet.headMesh, {"Head", "Jaw"})) {
        const Vec3 local = toHead * Vec4(point, 1);
        if (std::abs(local.x) < 0.065F && local.y > -0.01F && local.y < 0.19F && local.z > 0.1F) {
          face.push_back(point);
        }
      }
      const Vec3 muzzle = puppet.muzzle->worldPosition();
      const Vec3 along = puppet.muzzle->worldRotation() * Vec3(0, 0, 1);
      for (const Vec3 viewer : viewers) {
        for (float back = 0; back <= kBarrelLength; back += 0.01F) {
          const Vec3 barrel = muzzle - along * back;
          const float near = glm::distance(viewer, barrel);
          const Vec3 sight = (barrel - viewer) / near;
          const bool covers = std::ranges::any_of(face, [&](Vec3 point) {
            const float far = glm::distance(viewer, point);
            return far > near && glm::distance((point - viewer) / far, sight) < kBarrelRadius / near;
          });
          if (covers && !when.ends_with(fmt::format(" {:.2f}", time))) {
            when += fmt::format(" {:.2f}", time);
          }
        }
      }
    }
    EXPECT_EQ(when, "") << "skin " << skin << ": the barrel is before the face at these seconds";
  }
}

// The own pull is seen from beside the own head, on the line of the barrel: the muzzle is in the picture's
// right half, turned on the viewer, with the table beyond, at every window shape.
TEST_F(PuppetTest, TheOwnPullTurnsTheMuzzleOnTheViewer) {
  Seat(PuppetRole::Cards);
  Camera& camera = OwnView();
  Set("Roulet", true);
  Play(6.5);
  const Vec3 muzzle = puppet.muzzle->worldPosition();
  const Vec3 toEye = glm::normalize(camera.object().worldPosition() - muzzle);
  EXPECT_GT(glm::dot(puppet.muzzle->worldRotation() * Vec3(0, 0, 1), toEye), std::cos(glm::radians(40.0F)));
  for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
    game.Service<Screen>().window = window;
    const auto width = static_cast<float>(window.width);
    const auto height = static_cast<float>(window.height);
    const std::optional<Vec2> gun = camera.WorldToScreen(muzzle);
    const std::optional<Vec2> table =
        camera.WorldToScreen(puppet.root->worldMatrix() * Vec4(0, 0.78F, 0.98F, 1));
    ASSERT_TRUE(gun && table) << window.width << "x" << window.height;
    EXPECT_GT(gun->x, width / 2) << window.width << "x" << window.height;
    EXPECT_LT(gun->x, width * 0.92F) << window.width << "x" << window.height;
    EXPECT_GT(gun->y, 0);
    EXPECT_LT(gun->y, height);
    EXPECT_GT(table->x, 0) << window.width << "x" << window.height;
    EXPECT_LT(table->y, height) << window.width << "x" << window.height;
  }
}

TEST_F(PuppetTest, OnlyTheOwnEyeSeesUnderTheCupAndPastTheTorso) {
  Seat(PuppetRole::Dice);
  Set("Look", true);
  Play(1);
  EXPECT_FALSE(Drawn(*puppet.dice[0]));
  EXPECT_TRUE(Drawn(*puppet.torsoMesh));

  Object& camera = puppet.eye->CreateChild("Camera");
  camera.Add<Camera>();
  Play(0.1);
  EXPECT_TRUE(Drawn(*puppet.dice[0]));
  EXPECT_FALSE(Drawn(*puppet.torsoMesh));

  game.world().Create("Spectator").Add<Camera>().priority = 1;
  Play(0.1);
  EXPECT_FALSE(Drawn(*puppet.dice[0]));
  EXPECT_TRUE(Drawn(*puppet.torsoMesh));

  Set("Show", true);
  Play(0.1);
  EXPECT_TRUE(Drawn(*puppet.dice[0]));
}

// The own upper arms carry on from the forearms at their own length; looking under the cup, the view is
// framed so that their shoulder ends stay below the picture at every window shape.
TEST_F(PuppetTest, TheOwnArmsKeepTheirLengthAndTheirShouldersOutOfTheOwnView) {
  Seat(PuppetRole::Dice);
  Camera& camera = OwnView();
  Set("Look", true);
  Play(1.5);
  for (const char* side : {"L", "R"}) {
    const Object& forearm = puppet.root->Require(std::string("Forearm") + side);
    const Object& shoulder = forearm.Require("StraightUpperArm");
    const float length = glm::distance(puppet.root->Require(std::string("UpperArm") + side).worldPosition(),
                                       forearm.worldPosition());
    EXPECT_NEAR(glm::distance(shoulder.worldPosition(), forearm.worldPosition()), length, 1e-3F) << side;
    for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
      game.Service<Screen>().window = window;
      const std::optional<Vec2> seen = camera.WorldToScreen(shoulder.worldPosition());
      EXPECT_TRUE(!seen || seen->y > static_cast<float>(window.height))
          << side << " at " << window.width << "x" << window.height << ": " << seen->y;
    }
  }
}

// Looking under the cup, the hand that tips it is low in the own view and its arm soon leaves the picture,
// rather than lying across it, at every window shape.
TEST_F(PuppetTest, TheHandUnderTheCupComesUpFromTheFootOfTheOwnView) {
  Seat(PuppetRole::Dice);
  Camera& camera = OwnView();
  Set("Look", true);
  Play(1.5);
  const Object& forearm = puppet.root->Require("ForearmR");
  const std::array<Vec3, 3> arm = {puppet.root->Require("HandR").worldPosition(), forearm.worldPosition(),
                                   forearm.Require("StraightUpperArm").worldPosition()};
  for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
    game.Service<Screen>().window = window;
    const auto inPicture = [&](Vec3 point) -> std::optional<Vec2> {
      const std::optional<Vec2> seen = camera.WorldToScreen(point);
      const bool inside = seen && seen->x >= 0 && seen->y >= 0 &&
                          seen->x <= static_cast<float>(window.width) &&
                          seen->y <= static_cast<float>(window.height);
      return inside ? seen : std::nullopt;
    };
    float shown = 0;  // the length of arm in the picture
    std::optional<Vec2> last;
    for (std::size_t bone = 0; bone + 1 < arm.size(); ++bone) {
      for (float t = 0; t <= 1; t += 0.02F) {
        const std::optional<Vec2> seen = inPicture(glm::mix(arm[bone], arm[bone + 1], t));
        shown += seen && last ? glm::distance(*seen, *last) : 0;
        last = seen;
      }
    }
    const auto height = static_cast<float>(window.height);
    const std::optional<Vec2> wrist = inPicture(arm[0]);
    ASSERT_TRUE(wrist) << window.width << "x" << window.height;
    EXPECT_GT(wrist->y, 0.65F * height) << window.width << "x" << window.height;
    EXPECT_LT(shown, 0.42F * height) << window.width << "x" << window.height;
  }
}

// As the round goes in, the pinching thumb and finger are at the cylinder's side, neither short of it nor in
// it.
TEST_F(PuppetTest, TheLoadingFingersMeetTheCylinder) {
  Seat(PuppetRole::Cards);
  bool loaded = false;
  puppet.cues->reached.Add([&](PuppetCue cue) { loaded = loaded || cue == PuppetCue::Load; });
  Set("Reload", true);
  for (int frame = 0; frame < 150 && !loaded; ++frame) {
    Play(1.0 / 30);
  }
  ASSERT_TRUE(loaded);
  const Object& cylinder = puppet.gun->Require("Cylinder");
  // From the last joint to the tip, in the rest pose's axes, which are the model's.
  const std::pair<const char*, Vec3> fingers[] = {{"Thumb2L", {-0.03F, 0, 0.03F}},
                                                  {"Index2L", {0, 0, 0.05F}}};
  for (const auto& [joint, toTip] : fingers) {
    const Vec3 tip =
        glm::inverse(cylinder.worldMatrix()) * Vec4(PointOf(puppet.root->Require(joint), toTip), 1);
    const float outside = std::max(std::hypot(tip.x, tip.y) - 0.033F, std::abs(tip.z) - 0.031F);
    EXPECT_GT(outside, -0.002F) << joint;
    EXPECT_LT(outside, 0.012F) << joint;
  }
}

TEST_F(PuppetTest, BottleTakenByTheRulesIsStillDrunk) {
  for (const bool fatal : {false, true}) {
    Seat(PuppetRole::Dice);
    Object& token = *puppet.bottles.at(fatal ? 1 : 0);
    const Object& bottle = token.parent()->Require("Bottle");
    token.SetActive(false);
    Set("Drink", true);
    Play(0.05);
    Set("Dead", fatal);
    Play(0.95);
    Set("Drink", fatal);

    Play(0.8);
    EXPECT_TRUE(Drawn(bottle));
    EXPECT_LT(glm::distance(PointOf(bottle, {0, 0.21F, 0}), PointOf(*puppet.headJoint, {0, 0.045F, 0.14F})),
              0.02F);
    Play(4);
    EXPECT_FALSE(Drawn(bottle));
    EXPECT_EQ(puppet.animator->CurrentState(), fatal ? "Dead" : "Idle");
  }
}

// The own drink is seen from just behind the lips: the bottle comes up at the viewer, its neck low in the
// middle of the picture and turned on the eye, at every window shape.
TEST_F(PuppetTest, TheOwnDrinkBringsTheBottleUpToTheViewersMouth) {
  Seat(PuppetRole::Dice);
  Camera& camera = OwnView();
  const Object& bottle = puppet.bottles[0]->parent()->Require("Bottle");
  Set("Drink", true);
  Play(1.2);
  for (const double step : {0.0, 0.3, 0.3}) {
    Play(step);
    const Vec3 neck = PointOf(bottle, {0, 0.21F, 0});
    const Vec3 along = glm::normalize(neck - PointOf(bottle, {0, 0, 0}));
    const Vec3 toEye = glm::normalize(camera.object().worldPosition() - neck);
    EXPECT_GT(glm::dot(along, toEye), std::cos(glm::radians(35.0F)));
    for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
      game.Service<Screen>().window = window;
      const auto width = static_cast<float>(window.width);
      const auto height = static_cast<float>(window.height);
      const std::optional<Vec2> seen = camera.WorldToScreen(neck);
      ASSERT_TRUE(seen) << window.width << "x" << window.height;
      EXPECT_NEAR(seen->x, width / 2, 0.15F * width) << window.width << "x" << window.height;
      EXPECT_GT(seen->y, 0.55F * height) << window.width << "x" << window.height;
      EXPECT_LT(seen->y, height) << window.width << "x" << window.height;
    }
  }
}

constexpr Vec3 kTableCentre(0, 0.78F, 0.98F);

// Whether a line of sight from `eye` to `point` passes through the table's top.
bool TableHides(Vec3 eye, Vec3 point) {
  if (point.y >= kTableCentre.y) {
    return false;
  }
  const Vec3 crossing = glm::mix(eye, point, (eye.y - kTableCentre.y) / (eye.y - point.y));
  return glm::distance(Vec2(crossing.x, crossing.z), Vec2(kTableCentre.x, kTableCentre.z)) < 0.72F;
}

// A puppet that dies lets its arms fall onto the table: no sleeve or hand sinks into the top or its rim, and
// the hands end where every other seat sees them, rather than behind the rim as if they went into the wood.
TEST_F(PuppetTest, TheDeadLetTheirArmsFallOntoTheTableAndNotThroughIt) {
  constexpr float kRimRadius = 0.73F;
  constexpr float kTouching = 0.01F;  // a resting fingertip may meet the top
  for (const auto role : {PuppetRole::Cards, PuppetRole::Dice}) {
    for (int skin = 0; skin < kPuppetSkins; ++skin) {
      Seat(role, skin);
      std::vector<Vec3> otherEyes;
      for (const float degrees : {90.0F, 180.0F, 270.0F}) {
        const Quat turn = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
        otherEyes.push_back(kTableCentre + turn * (puppet.eye->worldPosition() - kTableCentre));
      }
      Set("Roulet", role == PuppetRole::Cards);
      Play(7);
      Set("Roulet", false);
      Set("Dead", true);
      float deepest = 1;
      for (int frame = 0; frame < 7 * 30; ++frame) {
        Play(1.0 / 30);
        std::vector<Vec3> arms =
            Skinned(*puppet.bodyMesh, {"UpperArm", "Forearm", "Hand", "Thumb", "Index", "Middle", "Ring"});
        std::ranges::copy(Skinned(*puppet.handMesh, {""}), std::back_inserter(arms));
        for (const Vec3& point : arms) {
          if (glm::distance(Vec2(point.x, point.z), Vec2(kTableCentre.x, kTableCentre.z)) < kRimRadius) {
            deepest = std::min(deepest, point.y - kTableCentre.y);
          }
        }
      }
      const std::string what =
          fmt::format("skin {} at the {} table", skin, role == PuppetRole::Cards ? "card" : "dice");
      EXPECT_GT(deepest, -kTouching) << what;
      for (const char* wrist : {"HandL", "HandR"}) {
        const Vec3 at = puppet.root->Require(wrist).worldPosition();
        EXPECT_FALSE(std::ranges::any_of(otherEyes, [&](Vec3 eye) { return TableHides(eye, at); }))
            << what << ": " << wrist << " at " << at.y;
      }
    }
  }
}

// A corpse never looks alive again: from the pose it has when it dies (thrown back by the shot at the card
// table, the throat seized at the dice table) the head falls onto a shoulder and forward, and never comes
// upright on the way.
TEST_F(PuppetTest, TheDeadNeverSitUpAgain) {
  constexpr float kLeastTilt = 20;  // degrees from upright; a living head seldom leans this far
  for (const auto role : {PuppetRole::Cards, PuppetRole::Dice}) {
    for (int skin = 0; skin < kPuppetSkins; ++skin) {
      Seat(role, skin);
      // The shot throws the head back at once; the last drink takes longer.
      Die(role, role == PuppetRole::Cards ? 0.2 : 3.9);
      float least = 180;
      for (int frame = 0; frame < 4 * 30; ++frame) {
        Play(1.0 / 30);
        const Vec3 up = puppet.headJoint->worldRotation() * Vec3(0, 1, 0);
        least = std::min(least, glm::degrees(std::acos(std::clamp(up.y, -1.0F, 1.0F))));
      }
      EXPECT_GT(least, kLeastTilt) << "skin " << skin << " at the "
                                   << (role == PuppetRole::Cards ? "card" : "dice") << " table";
    }
  }
}

// A corpse reads as one from every seat and every spectator's corner, the own as every other: the back leans
// in over the table and the head hangs in front of it, so that seen from behind either shoulder it rises over
// the back by well under what a living head does, rather than standing up as if it lived and only leaned
// aside. From its own eye the dead see the table close below them, and none of the faces across it.
TEST_F(PuppetTest, TheDeadHangTheirHeadsSeenFromBehindAndTheOwnViewFallsWithThem) {
  constexpr float kSunk = 0.6F;  // of the height by which a living head rises over its back, seen from behind
  for (const auto role : {PuppetRole::Cards, PuppetRole::Dice}) {
    for (int skin = 0; skin < kPuppetSkins; ++skin) {
      Seat(role, skin);
      Camera& camera = OwnView();
      const auto facesAcross = [&] {
        std::vector<Vec3> faces;
        for (const float degrees : {90.0F, 180.0F, 270.0F}) {
          const Quat turn = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
          faces.push_back(kTableCentre + turn * (HeadCentre() - kTableCentre));
        }
        return faces;
      }();
      const auto facesInView = [&] {
        int seen = 0;
        for (const Resolution window :
             {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
          game.Service<Screen>().window = window;
          for (const Vec3& face : facesAcross) {
            const std::optional<Vec2> at = camera.WorldToScreen(face);
            seen += at && at->x > 0 && at->y > 0 && at->x < static_cast<float>(window.width) &&
                    at->y < static_cast<float>(window.height);
          }
        }
        return seen;
      };
      const std::string what =
          fmt::format("skin {} at the {} table", skin, role == PuppetRole::Cards ? "card" : "dice");
      ASSERT_GT(facesInView(), 0) << what << ": alive, the own view looks across the table";

      // How far the head rises over the back on the screen, from behind each shoulder, where a spectator's
      // corner is.
      const auto standsOver = [&] {
        std::array<float, 2> over{};
        for (int side = 0; side < 2; ++side) {
          Camera& behind = game.world().Create("Behind").Add<Camera>();
          behind.fieldOfView = 45;
          const Vec3 at = PointOf(*puppet.root, {side == 0 ? 1.7F : -1.7F, 2.72F, -0.72F});
          behind.object().SetWorldPose({at, LookAlong(PointOf(*puppet.root, {0, 0.8F, 0.98F}) - at)});
          const auto top = [&](const Object& mesh) {
            float highest = std::numeric_limits<float>::max();
            for (const Vec3& point : Skinned(mesh, {""})) {
              highest = std::min(highest, behind.WorldToScreen(point).value().y);
            }
            return highest;
          };
          over.at(side) = top(*puppet.torsoMesh) - std::min(top(*puppet.headMesh), top(*puppet.headwearMesh));
          behind.object().Destroy();
        }
        return over;
      };
      game.Service<Screen>().window = {1280, 720};
      const std::array<float, 2> living = standsOver();
      Die(role);
      game.Service<Screen>().window = {1280, 720};
      const std::array<float, 2> dead = standsOver();
      for (int side = 0; side < 2; ++side) {
        EXPECT_LT(dead.at(side), kSunk * living.at(side))
            << what << ", from behind the " << (side == 0 ? "left" : "right") << " shoulder";
      }
      EXPECT_EQ(facesInView(), 0) << what << ": dead, the own view still looks across the table";
    }
  }
}

// The winner's arms rise into the cheer over a good part of a second: no frame in that second moves a hand or
// the head further than a brisk movement would, at either table.
TEST_F(PuppetTest, TheWinnerRaisesTheArmsWithoutAJump) {
  constexpr float kMostInAFrame = 0.025F;
  for (const auto role : {PuppetRole::Cards, PuppetRole::Dice}) {
    Seat(role);
    Set("HaveCard", true);
    Play(1);
    const std::array<Handle<Object>, 3> parts = {puppet.leftHandJoint, puppet.root->Require("HandR"),
                                                 puppet.headJoint};
    Set("Winner", true);
    float fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      std::array<Vec3, 3> before{};
      std::ranges::transform(parts, before.begin(),
                             [](const Handle<Object>& part) { return part->worldPosition(); });
      Play(support::TestEngine::kFrame);
      for (std::size_t part = 0; part < parts.size(); ++part) {
        fastest = std::max(fastest, glm::distance(parts[part]->worldPosition(), before[part]));
      }
    }
    EXPECT_LT(fastest, kMostInAFrame)
        << "at the " << (role == PuppetRole::Cards ? "card" : "dice") << " table";
    EXPECT_GT(puppet.leftHandJoint->worldPosition().y, HeadCentre().y) << "the arms are up after a second";
  }
}

TEST_F(PuppetTest, RouletteAimFindsTheSeatInEachDirection) {
  Seat(PuppetRole::Roulette);
  Set("HaveGun", true);
  const Vec3 heads[] = {{0, 1.34F, 0.02F}, {0, 1.34F, 1.94F}, {0.96F, 1.34F, 0.98F}, {-0.96F, 1.34F, 0.98F}};
  for (int direction = 0; const Vec3& head : heads) {
    puppet.animator->SetInteger("Direction", direction);
    Play(1.5);
    EXPECT_LT(Miss(head), 0.12F) << "direction " << direction;
    ++direction;
  }

  Set("HaveGun", false);
  Play(2.5);
  EXPECT_EQ(puppet.animator->CurrentState(), "Idle");
}

}  // namespace
}  // namespace quibbet::scenes
