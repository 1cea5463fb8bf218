/*
 * Checks that the name plates, the seats and the boxes of the screen stay clear of one another in
 * spectator, seat and winner views. The public checks advance the match, set a window size on a
 * peer, apply poses and refresh the canvases, then measure. That order matters, because the
 * measurements read the poses and layouts as they stand and step nothing themselves. Helpers turn
 * skinned meshes and UI images into boxes in window pixels, and the expectations compare those
 * boxes. Each check repeats over several moments and three window shapes, 16:9, 4:3 and 20:9.
 */
#include "spectator_views.h"

#include <numbers>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"
#include "game/table/char_controller.h"
#include "support/player_input.h"

namespace quibbet {
namespace {

constexpr float kTableTop = 0.78f;
constexpr float kTableRadius = 0.72f;
/// What a plate keeps between itself and a box of the screen, in canvas units: closer, the two read as one.
constexpr float kClearance = 12;

// An empty box adds nothing to the union. Without that case, its corners would be merged in as if
// they were real points.
Box Around(const Box& a, const Box& b) {
  return a.empty() ? b : b.empty() ? a : Box{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Box Grown(const Box& box, float by) {
  return {box.min - Vec2(by), box.max + Vec2(by)};
}

struct Posed {
  Vec3 position;
  Vec3 normal;
  std::string_view joint;  // the heaviest
};

// Where the skin puts each vertex of a mesh in the pose that it is drawn in.
std::vector<Posed> PosedVertices(const Object& meshObject) {
  const auto* renderer = meshObject.Get<MeshRenderer>();
  std::vector<Posed> posed;
  if (renderer == nullptr || !renderer->mesh()) {
    return posed;
  }
  const Mesh& mesh = *renderer->mesh();
  for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
    Mat4 move = meshObject.worldMatrix();
    std::string_view joint;
    if (!mesh.inverseBindMatrices.empty()) {
      move = Mat4(0);
      int heaviest = 0;
      for (int k = 0; k < 4; ++k) {
        const std::size_t bone = mesh.joints[vertex][k];
        move +=
            mesh.weights[vertex][k] * renderer->bones[bone]->worldMatrix() * mesh.inverseBindMatrices[bone];
        // The comparison is strict, so the lower index wins a tie: weights 0.4, 0.4, 0.2 and 0
        // keep joint 0.
        heaviest = mesh.weights[vertex][k] > mesh.weights[vertex][heaviest] ? k : heaviest;
      }
      joint = renderer->bones[mesh.joints[vertex][heaviest]]->name();
    }
    // With a fourth component of 0, the matrix turns the normal without shifting it. The result is
    // not normalised, which is enough for a test of its sign. A mesh without normals gets zero
    // vectors, and these never pass the facing test in `CoverableParts`.
    const Vec3 normal = mesh.normals.empty() ? Vec3(0) : Vec3(move * Vec4(mesh.normals[vertex], 0));
    posed.push_back({Vec3(move * Vec4(mesh.positions[vertex], 1)), normal, joint});
  }
  return posed;
}

// What a plate must not cover of a seat, in window pixels: the face where the camera sees it, its beard among
// it, each hand, and the revolver.
std::vector<std::pair<std::string, Box>> CoverableParts(const Camera& camera,
                                                        const CharController& character) {
  // Inside out, so that the first point added sets both corners and a part with no points stays
  // empty.
  const Box none{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto add = [&](Box& box, Vec3 point) {
    if (const std::optional<Vec2> seen = camera.WorldToScreen(point)) {
      box = {glm::min(box.min, *seen), glm::max(box.max, *seen)};
    }
  };
  const Vec3 eye = camera.object().worldPosition();
  Box face = none;
  // From cheek to cheek and from the beard to the brow, of the head and of what it wears.
  const Mat4 toHead = glm::inverse(character.object().Require("Head").worldMatrix());
  for (const Handle<Object>& part : character.HeadMeshes) {
    for (const Posed& vertex :
         part && part->activeInHierarchy() ? PosedVertices(*part) : std::vector<Posed>{}) {
      const Vec3 local = toHead * Vec4(vertex.position, 1);
      const bool onTheFace =
          std::abs(local.x) < 0.09f && local.y > -0.08f && local.y < 0.19f && local.z > 0.07f;
      // A positive dot product means that the surface faces the eye. Seen from behind, a head adds
      // few or no points, so the back of it does not count as face.
      if (onTheFace && glm::dot(vertex.normal, eye - vertex.position) > 0) {
        add(face, vertex.position);
      }
    }
  }
  std::vector<std::pair<std::string, Box>> parts{{"face", face}};
  for (const char side : {'L', 'R'}) {
    Box hand = none;
    for (const char* mesh : {"BodyMesh", "HandMesh"}) {
      const Object* object = character.object().FindDescendant(mesh);
      for (const Posed& vertex :
           object != nullptr && object->activeInHierarchy() ? PosedVertices(*object) : std::vector<Posed>{}) {
        // The heaviest joint decides where a vertex belongs: its name must end with the side and
        // begin with one of the listed parts. Vertices that mostly follow another joint stay out,
        // so the hand's box does not grow up the arm.
        const bool ofTheHand =
            vertex.joint.ends_with(side) &&
            std::ranges::any_of(std::array{"Hand", "Thumb", "Index", "Middle", "Ring"},
                                [&](const char* part) { return vertex.joint.starts_with(part); });
        if (ofTheHand) {
          add(hand, vertex.position);
        }
      }
    }
    parts.emplace_back(fmt::format("hand {}", side), hand);
  }
  Box revolver = none;
  for (const MeshRenderer* renderer : character.object().GetInTree<MeshRenderer>()) {
    bool ofTheGun = false;
    // Climbs from the renderer through its ancestors, so a mesh counts when it or anything above
    // it has a name ending in "Gun".
    for (const Object* at = &renderer->object(); at != nullptr && !ofTheGun; at = at->parent()) {
      ofTheGun = at->name().ends_with("Gun");
    }
    if (ofTheGun && renderer->enabled() && renderer->object().activeInHierarchy()) {
      for (const Posed& vertex : PosedVertices(renderer->object())) {
        add(revolver, vertex.position);
      }
    }
  }
  parts.emplace_back("revolver", revolver);
  // Parts that added no point are dropped, so callers get only boxes with an extent to compare.
  std::erase_if(parts, [](const auto& part) { return part.second.empty(); });
  return parts;
}

// Where the pictures of a canvas are drawn now, as their widgets and their ancestors' present them, and the
// whole of each gap at the sides, where boxes come and go.
std::vector<std::pair<const Object*, Box>> DrawnImages(const Object& canvas) {
  std::vector<std::pair<const Object*, Box>> drawn;
  const auto add = [&](const Object& at, Vec2 moved, const auto& self) -> void {
    // Returning here skips the children too, so nothing below a hidden object is reported. The
    // test for faintness and a missing frame does the same.
    if (!at.active() || IsHidden(at)) {
      return;
    }
    Presentation presentation;
    ForEachWidget(at, [&](Widget& widget) { widget.Present(presentation); });
    const std::optional<Frame> frame = FrameOf(at);
    if (presentation.alpha < kFaintestAlpha || !frame) {
      return;
    }
    // The offset is converted to pixels as a difference of two points, which leaves out the
    // frame's own position. It adds up down the tree: a parent shifted by 10 pixels and a child by
    // 5 put the child's box 15 from its laid-out place.
    moved += frame->ToScreen(presentation.offset) - frame->ToScreen(Vec2(0));
    const auto* image = at.Get<Image>();
    // A gap is reported without an image of its own, because its whole area has to stay free.
    if (at.name() == "Gap" || (image != nullptr && image->enabled())) {
      const Box box = frame->screenBounds();
      drawn.emplace_back(&at, Box{box.min + moved, box.max + moved});
    }
    for (const Object* child : at.children()) {
      self(*child, moved, self);
    }
  };
  add(canvas, Vec2(0), add);
  return drawn;
}

struct DrawnPlate {
  Box box;  // the name and all that goes with it
  std::optional<Vec2> name;
};

// Goes from the name's text to its parent, whose image gives the name's centre, and then to the
// grandparent, whose drawn images together make the plate's box. Gives nothing when none of them
// is drawn. If others are drawn but the name's own image is not, `name` stays unset.
std::optional<DrawnPlate> PlateOf(const PlayerStats& stats) {
  const Object& name = *stats.NameText->object().parent();
  std::optional<DrawnPlate> plate;
  for (const auto& [part, box] : DrawnImages(*name.parent())) {
    plate = plate.value_or(DrawnPlate{box, std::nullopt});
    plate->box = Around(plate->box, box);
    if (part == &name) {
      plate->name = box.center();
    }
  }
  return plate;
}

void ExpectFramed(Manager& manager, const Camera& camera, const std::string& where) {
  Engine& peer = camera.engine();
  const Resolution window = peer.Service<Screen>().window;
  const Box picture{Vec2(0), Vec2(window.width, window.height)};
  // Each corner to be kept free is a fifth of the width by a quarter of the height: 256 by 180
  // pixels in a 1280x720 window.
  const Vec2 corner = picture.size() / Vec2(5, 4);
  const std::vector<Box> corners = {{Vec2(0), corner},
                                    {Vec2(picture.max.x - corner.x, 0), {picture.max.x, corner.y}},
                                    {Vec2(0, picture.max.y - corner.y), {corner.x, picture.max.y}},
                                    {picture.max - corner, picture.max}};
  const auto inPicture = [&](Vec3 point) {
    const std::optional<Vec2> seen = camera.WorldToScreen(point);
    // The point becomes a box of one pixel, so that it can be tested by intersection. A point that
    // the camera cannot project counts as outside.
    return seen && !Box{*seen, *seen + Vec2(1)}.Intersection(picture).empty();
  };
  for (int step = 0; step < 16; ++step) {
    // Sixteen steps of an eighth of pi go once round the rim, 22.5 degrees apart. The message
    // rounds down, so step 1 is reported as 22 degrees.
    const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 8;
    EXPECT_TRUE(inPicture(Vec3(std::sin(angle), 0, std::cos(angle)) * kTableRadius + Vec3(0, kTableTop, 0)))
        << where << ": the table's edge at " << step * 360 / 16 << " degrees";
  }

  // The clearance is in canvas units and the boxes are in pixels, so it has to be scaled: at a
  // scale of 1.5, 12 units become 18 pixels.
  const float scale = CanvasScale(window);
  const auto screensBoxes = DrawnImages(*peer.world().Find("Hud"));
  struct Seen {
    int seat;
    std::optional<Vec2> head;  // none while it is not drawn
    std::optional<Vec2> name;  // none while the plate is not drawn
  };
  std::vector<Seen> seen;
  for (const PlayerStats* stats : manager.Players()) {
    const auto& character = *stats->object().Get<CharController>();
    const std::string who = fmt::format("{}: seat {}", where, stats->Slot.value());
    for (const Box& corner : corners) {
      EXPECT_TRUE(OnScreen(camera, stats->object()).Intersection(corner).empty())
          << who << " reaches into a corner of the picture";
    }
    const Box head = OnScreen(camera, *character.HeadMeshes.front());
    // Only a dead player's head may be out of view, so a living one whose head is not drawn fails
    // here as well.
    EXPECT_TRUE(stats->Dead || !head.Intersection(picture).empty()) << who << ": the head is out of view";

    const std::optional<DrawnPlate> drawn = PlateOf(*stats);
    // Recorded before the plate is tested, because a seat without a plate still has a head that
    // another seat's plate could be mistaken for.
    seen.push_back({stats->Slot, head.empty() ? std::nullopt : std::optional(head.center()),
                    drawn ? drawn->name : std::nullopt});
    if (!drawn) {
      continue;
    }
    const Box& plate = drawn->box;
    for (const auto& [_, box] : screensBoxes) {
      EXPECT_TRUE(Grown(box, kClearance * scale).Intersection(plate).empty())
          << who << "'s plate " << plate.min.x << ".." << plate.max.x << ", " << plate.min.y << ".."
          << plate.max.y << " comes up to a box of the screen at " << box.min.x << ".." << box.max.x << ", "
          << box.min.y << ".." << box.max.y;
    }
  }
  ExpectEachPlateOverItsHeadAndClearOfTheSeats(manager, camera, where);
  // A name must lie nearer to its own head than to any other drawn head, measured between centres
  // in pixels.
  for (const Seen& own : seen) {
    for (const Seen& other : seen) {
      if (own.name && other.head && other.seat != own.seat) {
        // The own head is dereferenced next, so a missing one ends this function at once. The
        // caller goes on to its next view.
        ASSERT_TRUE(own.head) << where << ": seat " << own.seat << " has a plate but no head";
        EXPECT_LT(glm::distance(*own.name, *own.head), glm::distance(*own.name, *other.head))
            << where << ": the plate of seat " << own.seat << " is nearer seat " << other.seat << "'s head";
      }
    }
  }
}

}  // namespace

void ExpectEachPlateOverItsHeadAndClearOfTheSeats(Manager& manager, const Camera& camera,
                                                  const std::string& where) {
  for (const PlayerStats* own : manager.Players()) {
    const std::optional<DrawnPlate> plate = PlateOf(*own);
    if (!plate) {
      continue;
    }
    const Box& drawn = plate->box;
    const std::string which =
        fmt::format("{}: the plate of seat {} at {}..{}, {}..{}", where, own->Slot.value(), drawn.min.x,
                    drawn.max.x, drawn.min.y, drawn.max.y);
    const Box head = OnScreen(camera, *own->object().Get<CharController>()->HeadMeshes.front());
    // The plate and the head must overlap from left to right, and the plate's centre must be
    // higher, which is the smaller y. A head that is not drawn has an inside-out box and fails, so
    // a drawn plate needs a drawn head.
    EXPECT_TRUE(drawn.min.x < head.max.x && head.min.x < drawn.max.x && drawn.center().y < head.center().y)
        << which << " is not over its head at " << head.min.x << ".." << head.max.x << ", " << head.min.y
        << ".." << head.max.y;
    // The plate's own seat is included: it may not cover its owner's face, hands or revolver
    // either.
    for (const PlayerStats* stats : manager.Players()) {
      for (const auto& [part, box] : CoverableParts(camera, *stats->object().Get<CharController>())) {
        EXPECT_TRUE(drawn.Intersection(box).empty())
            << which << " covers seat " << stats->Slot.value() << "'s " << part << " at " << box.min.x << ".."
            << box.max.x << ", " << box.min.y << ".." << box.max.y;
      }
    }
  }
}

void ExpectEverySpectatorViewFramesTheSeats(Match& m, int player) {
  constexpr double kOpening = 3;  // seconds in which the view opens close, and comes out to its mark
  constexpr int kMoments = 3;
  constexpr double kApart = 0.4;  // seconds, over which the puppets move a little
  // Poses are applied after every single frame, because one long step would leave out the drawing
  // that moves the opening along.
  for (double shown = 0; shown < kOpening; shown += support::TestEngine::kFrame) {
    m.Step();
    ApplyPoses(m.PeerOf(player));  // the opening moves as the frames are drawn
  }
  for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
    m.PeerOf(player).Service<Screen>().window = window;
    const std::vector<Object*>& views = m.manager(player).SpectatorCameraParrent->children();
    for (std::size_t number = 0; number < views.size(); ++number) {
      const Object* view = views[number];
      // Taps through the cameras until this view is the active one. Each tap steps the match by
      // two frames, so the moments measured in one view are later than those of the view before.
      while (!view->active()) {
        m.Press(player, {kNextCameraButton});
      }
      for (int moment = 0; moment < kMoments; ++moment) {
        m.StepSeconds(kApart);
        Engine& peer = m.PeerOf(player);
        ApplyPoses(peer);           // as before a frame is drawn
        support::ShownTexts(peer);  // twice, as a gap that moves shows in its place from the next frame on
        support::ShownTexts(peer);
        const Camera* camera = Camera::Main(peer);
        // Makes sure that the view under test is the one being shown, since the projections below
        // go through this camera. A mismatch ends the whole check.
        ASSERT_EQ(camera, view->Get<Camera>());
        ExpectFramed(m.manager(player), *camera,
                     fmt::format("{}x{}, camera {}, moment {}", window.width, window.height, number, moment));
      }
    }
  }
}

void ExpectEverySeatViewLabelsTheOthersClearly(Match& m) {
  constexpr int kMoments = 3;
  constexpr double kApart = 0.4;
  for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
    for (int moment = 0; moment < kMoments; ++moment) {
      m.StepSeconds(kApart);
      // Time advances once per moment and not in this loop, so all players are measured at the
      // same point of the match, each on the peer that owns the seat.
      for (int player = 0; player < std::ssize(m.manager().Players()); ++player) {
        Engine& peer = m.PeerOf(player);
        peer.Service<Screen>().window = window;
        ApplyPoses(peer);
        support::ShownTexts(peer);
        support::ShownTexts(peer);
        const Camera* camera = Camera::Main(peer);
        ASSERT_TRUE(camera != nullptr);
        ExpectEachPlateOverItsHeadAndClearOfTheSeats(
            m.manager(player), *camera,
            fmt::format("{}x{}, the view of player {}, moment {}", window.width, window.height, player,
                        moment));
      }
    }
  }
}

void ExpectTheWinnerClearOfTheScreensBoxes(Match& m, int player) {
  // Seconds from the winner's camera on: the own head comes back after one, and the camera rises from the
  // table to the winner, whose arms are up by then, over a little more.
  constexpr double kRisen = 2.4;
  constexpr int kMoments = 20;
  constexpr double kApart = 0.15;
  Manager& manager = m.manager(player);
  const auto seats = manager.Players();
  const auto won = std::ranges::find_if(seats, [](const PlayerStats* seat) { return seat->Winner.value(); });
  // The iterator is dereferenced below, so the check ends here if no seat has won on this peer.
  ASSERT_NE(won, seats.end());
  const PlayerStats* winner = *won;
  const Camera& winnersView = *manager.Slots.at(winner->Slot)->Cameraa->Get<Camera>();
  const auto& character = *winner->object().Get<CharController>();
  // Stops one interval short, because the loop steps before it measures: 2.25 s and then 0.15 s
  // put the first moment at 2.4 s. The twentieth falls at 5.25 s.
  m.StepSeconds(kRisen - kApart);
  for (int moment = 0; moment < kMoments; ++moment) {
    m.StepSeconds(kApart);
    // No frames pass between window sizes, so the same pose is measured in all three. The canvases
    // are refreshed for each, as their layout depends on the window.
    for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
      Engine& peer = m.PeerOf(player);
      peer.Service<Screen>().window = window;
      ApplyPoses(peer);
      support::ShownTexts(peer);
      support::ShownTexts(peer);
      ASSERT_EQ(Camera::Main(peer), &winnersView);
      const std::string where = fmt::format("{}x{}, {:.1f} s into the winner's view", window.width,
                                            window.height, kRisen + moment * kApart);
      const float clearance = kClearance * CanvasScale(window);
      std::vector<std::pair<std::string, Box>> parts{
          {"head", OnScreen(winnersView, *character.HeadMeshes.front())}};
      for (auto& part : CoverableParts(winnersView, character)) {
        // The whole head is already in the list and the face lies within it, so only the hands are
        // taken from the coverable parts.
        if (part.first.starts_with("hand")) {
          parts.push_back(std::move(part));
        }
      }
      const Box picture{Vec2(0), Vec2(window.width, window.height)};
      for (const char* canvas : {"Hud", "Overlay"}) {
        for (const auto& [object, box] : DrawnImages(*peer.world().Find(canvas))) {
          // A box counts as a cover when it reaches both side edges, whatever its height: 0 to
          // 1280 in a window 1280 wide is skipped, 10 to 1270 is checked.
          if (object->name() == "Gap" || (box.min.x <= 0 && box.max.x >= picture.max.x)) {
            continue;  // a place for boxes, or a cover of the whole picture
          }
          for (const auto& [part, at] : parts) {
            EXPECT_TRUE(Grown(box, clearance).Intersection(at).empty())
                << where << ": " << object->name() << " at " << box.min.x << ".." << box.max.x << ", "
                << box.min.y << ".." << box.max.y << " comes up to the winner's " << part << " at "
                << at.min.x << ".." << at.max.x << ", " << at.min.y << ".." << at.max.y;
          }
        }
      }
    }
  }
}

}  // namespace quibbet
