#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "game/tables/roulette/add_power.h"
#include "game/tables/roulette/body_splitter.h"
#include "invisible_window.h"
#include "platform/render/picture_decoder.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "support/roulette_match.h"

namespace quibbet {
namespace {

using testing::IsEmpty;

constexpr bool kLoaded = true;
constexpr bool kEmpty = false;

/// Applies the poses in every frame, as a window does by drawing, so that whatever starts at a bone starts
/// where the bone is drawn.
class PosesEveryFrame : public Component {
  void OnLateUpdate() override { ApplyPoses(engine()); }
};

/// The pixels that an object accounts for.
using Footprint = std::vector<Vec2>;

/// The roulette table as each peer's own camera shows it, drawn by the real renderer. A thing is looked for
/// by drawing the view with it and without it: what it accounts for must be there, and reach the place where
/// the game holds it to be. So a piece that is not drawn, drawn away from its body, or hidden inside the
/// furniture is caught.
///
/// With QUIBBET_TEST_PICTURES naming a folder, each view that is looked at is kept there as a PNG.
class RouletteView : public testing::Test, public support::RouletteMatch {
 protected:
  static constexpr Resolution kSize{640, 360};

  RouletteView() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      Screen& screen = PeerAt(seat).Service<Screen>();
      screen.window = screen.display = kSize;
      PeerAt(seat).world().Create("Poses").Add<PosesEveryFrame>();
      renderers_.push_back(std::make_unique<platform::SceneRenderer>(PeerAt(seat), textures_));
    }
  }

  Pixels Draw(int viewer) {
    Engine& peer = PeerAt(viewer);
    ApplyPoses(peer);
    renderers_.at(viewer)->Render();
    textures_.EndFrame();
    return window_.ReadPixels();
  }

  Footprint FootprintOf(int viewer, Object& thing) {
    const Pixels with = Draw(viewer);
    Camera& camera = *Camera::Main(PeerAt(viewer));
    const std::uint32_t mask = std::exchange(camera.layerMask, camera.layerMask & ~(1U << kHidden));
    std::vector<std::pair<Object*, int>> layers;
    Hide(thing, layers);
    const Pixels without = Draw(viewer);
    for (const auto& [object, layer] : layers) {
      object->layer = layer;
    }
    camera.layerMask = mask;
    Keep(with, viewer);

    constexpr int kNoticeable = 24;  // in the sum of the three channels
    Footprint footprint;
    for (int y = 0; y < with.height; ++y) {
      for (int x = 0; x < with.width; ++x) {
        const std::size_t at = 4 * (std::size_t{1} * y * with.width + x);
        int difference = 0;
        for (int channel = 0; channel < 3; ++channel) {
          difference += std::abs(with.rgba[at + channel] - without.rgba[at + channel]);
        }
        if (difference > kNoticeable) {
          footprint.emplace_back(x, y);
        }
      }
    }
    return footprint;
  }

  /// Whether the viewer sees the thing at the place, which may lie just off the screen. The place is taken
  /// as it is posed when drawn.
  testing::AssertionResult Shows(int viewer, Object& thing, const Object& place) {
    constexpr std::size_t kFewestPixels = 30;
    constexpr float kNear = 40;  // pixels
    const Footprint footprint = FootprintOf(viewer, thing);
    const Vec2 expected =
        Camera::Main(PeerAt(viewer))->WorldToScreen(place.worldPosition()).value_or(Vec2(-1e6F));
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec2 pixel : footprint) {
      nearest = std::min(nearest, glm::distance(pixel, expected));
    }
    auto result = footprint.size() >= kFewestPixels && nearest <= kNear ? testing::AssertionSuccess()
                                                                        : testing::AssertionFailure();
    return result << "seat " << viewer << " sees " << footprint.size() << " pixels of " << thing.name()
                  << ", the nearest " << nearest << " pixels from (" << expected.x << ", " << expected.y
                  << ")";
  }

  const Object& Head(int seat, int viewer) { return Seat(seat, viewer).object().Require("Head"); }
  BodySplitter& Body(int seat, int viewer) { return *Seat(seat, viewer).object().Get<BodySplitter>(); }
  Object& FlyingPart(int viewer) {
    const std::vector<AddPower*> parts = PeerAt(viewer).world().FindAll<AddPower>();
    EXPECT_EQ(parts.size(), 1U);
    return parts.at(0)->object();
  }

  int AwaitHandOver(int from) {
    EXPECT_TRUE(session.StepUntil([&] { return !Stats(from).HaveTurn; }));
    return AwaitHolder();
  }

 private:
  static constexpr int kHidden = 31;  // a layer that no camera leaves out otherwise

  static void Hide(Object& object, std::vector<std::pair<Object*, int>>& layers) {
    layers.emplace_back(&object, std::exchange(object.layer, kHidden));
    for (Object* child : object.children()) {
      Hide(*child, layers);
    }
  }

  void Keep(const Pixels& picture, int viewer) {
    if (const char* folder = std::getenv("QUIBBET_TEST_PICTURES")) {
      const std::string name =
          fmt::format("{}/{}-{:02}-seat{}.png", folder,
                      testing::UnitTest::GetInstance()->current_test_info()->name(), kept_++, viewer);
      std::ofstream(name, std::ios::binary) << platform::EncodePng(picture).value_or("");
    }
  }

  platform::Window window_{support::InvisibleWindow(kSize)};
  platform::TextureCache textures_;
  std::vector<std::unique_ptr<platform::SceneRenderer>> renderers_;
  int kept_ = 0;
};

TEST_F(RouletteView, EachPeerSeesTheTurnsOfAMatchWhereTheyHappen) {
  const auto [a, b, c, d] = Spin();
  ASSERT_EQ(AwaitHolder(), a);

  // The first pull, cocked, is at the holder's own head.
  SetChamber(kEmpty);
  SetKey(a, Key::MouseLeft, true);
  session.StepSeconds(0.6);
  EXPECT_TRUE(Shows(c, Seat(a, c).revolver->object(), Head(a, c)));
  SetKey(a, Key::MouseLeft, false);
  Settle();
  session.StepSeconds(1);

  // A covered shot: the flash is at the gun, and the hand before the face.
  const Object& hand = *Body(d, b).HandPos;
  SetKey(d, Key::Space, true);
  Tap(a, Key::A);
  SetChamber(kLoaded);
  SetKey(a, Key::MouseLeft, true);
  session.StepSeconds(0.6);
  SetKey(a, Key::MouseLeft, false);
  Object& flash = *Seat(a, b).revolver->FireFx;
  ASSERT_TRUE(session.StepUntil([&] { return flash.active(); }, 1));
  session.StepFrames(2);
  EXPECT_TRUE(Shows(b, flash, flash));
  EXPECT_TRUE(Shows(b, *Body(d, b).TwoHandSkin, hand));
  // As drawn; resting on the table, the hand is half a metre from the head.
  EXPECT_LT(glm::distance(hand.worldPosition(), Head(d, b).worldPosition()), 0.4F);
  ASSERT_EQ(AwaitHandOver(a), b);

  // The hand that goes flies from the wrist, and comes down in view on the furniture.
  Pull(b, kEmpty);
  session.StepSeconds(1);
  Pull(b, kLoaded);
  for (const double seconds : {0.0, 3.0}) {
    session.StepSeconds(seconds);
    Object& flying = FlyingPart(c);
    EXPECT_TRUE(Shows(c, flying, flying)) << seconds << " s after the shot had settled";
  }
  SetKey(d, Key::Space, false);
  ASSERT_EQ(AwaitHandOver(b), c);

  // So does a head, and only the peer who lost it looks out of it.
  Pull(c, kLoaded);
  for (const double seconds : {0.0, 3.0}) {
    session.StepSeconds(seconds);
    Object& flying = FlyingPart(a);
    EXPECT_TRUE(Shows(a, flying, flying)) << seconds << " s after the shot had settled";
    EXPECT_THAT(FootprintOf(c, FlyingPart(c)), IsEmpty());
  }
}

}  // namespace
}  // namespace quibbet
