/*
 * Drives whole matches through engine peers inside one test, either a lone offline peer or a UDP
 * host with guests. The constructor fills the lobby and hands over to `Begin`, which starts the
 * game and maps player numbers to the peers that own their seats. From then on the helpers advance
 * frames, wait for conditions, tap buttons and check in which frame things happen. The current
 * engine is state shared by all of this, so `Use` or `host()` has to come before an `Instance()`
 * or `Local()` lookup. The free functions at the end judge the picture from posed meshes and the
 * UI's draw list.
 */
#include "match.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <set>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/draw_list.h"
#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"
#include "game/session/scene_names.h"
#include "game/table/char_controller.h"
#include "scenes/game_setup.h"
#include "support/player_input.h"

namespace quibbet {
namespace {

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / support::TestEngine::kFrame));
}

}  // namespace

Match::Match(GameMode table, MatchSetUp setUp) {
  const EngineConfig config{.seed = setUp.seed, .deviceName = "<b>Bartholomew</b>"};
  if (setUp.humans == 1) {
    offline_ = std::make_unique<support::Peer>(config);
    peers_ = {offline_.get()};
    scenes::SetUpGame(*offline_);
    CustomNetworkManager::Instance()->StartOfflineSession();
  } else {
    online_ = std::make_unique<support::UdpSession>(scenes::SetUpGame, config);
    peers_ = {&online_->host()};
  }
  Settle();
  // Each guest has a named seat before the next one joins. Only the last gets `setUp.link`: with
  // three humans, guest 1 has a default link and guest 2 the given one.
  for (int guest = 1; guest < setUp.humans; ++guest) {
    peers_.push_back(&online_->Join({.seed = setUp.seed + guest, .deviceName = fmt::format("Guest{}", guest)},
                                    guest == setUp.humans - 1 ? setUp.link : support::Link{}));
    Await("a guest's seat", [&] {
      // `Local()` answers for the current engine, so the guest's is made current at each check.
      peers_.back()->Use();
      const PlayerObjectController* player = PlayerObjectController::Local();
      return player != nullptr && !player->SlotName->empty();
    });
  }
  // A guest's engine may still be current, and the player list below has to be the host's.
  host();
  const auto& players = CustomNetworkManager::Instance()->GamePlayers;
  // Stops at the shorter list: surplus skins are ignored, and players without one keep what the
  // lobby gave them.
  for (std::size_t human = 0; human < setUp.skins.size() && human < players.size(); ++human) {
    players[human]->PlayerSkin = setUp.skins[human];  // as the server has it, which all are sent
  }
  Begin(table);
}

void Match::Begin(GameMode table) {
  Settle();
  // The first peer is the host, so only guests report ready here, and offline the loop does
  // nothing.
  for (support::Peer* guest : peers_ | std::views::drop(1)) {
    guest->Get<LobbyController>()->setReady();
  }
  LobbyController& lobby = *host().Get<LobbyController>();
  lobby.ChangeGameMode(static_cast<int>(table));
  Settle();
  Await("everyone ready", [&] { return lobby.StartButtonActive->active(); });
  lobby.StartGame(std::string(kTableScene));
  Await("the seats", [&] { return host().Get<Manager>() != nullptr && Manager::Instance()->GameStarted; });

  const auto seats = Manager::Instance()->Players();
  // Player 0 is the first seat that no bot holds. `owners_` has to be sized before `SlotOf` is
  // called, because its length is the modulus: with four seats and the host in slot 2, players 0
  // to 3 map to slots 2, 3, 0 and 1.
  hostSlot_ = (*std::ranges::find(seats, false, &PlayerStats::isAI))->Slot;
  owners_.resize(seats.size());
  for (int player = 0; player < std::ssize(seats); ++player) {
    const Connection owner = host().Get<Manager>()->GetTargetPlayer(SlotOf(player), false)->owner();
    owners_[player] = *std::ranges::find(
        peers_, owner, [](support::Peer* peer) { return peer->network().localConnection(); });
  }
  host();
}

PlayerStats& Match::stats(int player, int seenBy) {
  PlayerStats* seat = manager(seenBy).GetTargetPlayer(SlotOf(player), false);
  return seat != nullptr ? *seat : throw std::runtime_error(fmt::format("Player {} has no seat.", player));
}

std::vector<int> Match::TurnHolders() {
  std::vector<int> holders;
  for (int player = 0; player < std::ssize(owners_); ++player) {
    if (const PlayerStats* seat = manager().GetTargetPlayer(SlotOf(player), false); seat && seat->HaveTurn) {
      holders.push_back(player);
    }
  }
  return holders;
}

void Match::Step(int frames) {
  online_ ? online_->StepFrames(frames) : offline_->StepFrames(frames);
}

void Match::StepSeconds(double seconds) {
  Step(FramesIn(seconds));
}

void Match::Await(std::string_view what, const Condition& condition, double seconds) {
  // The condition is tested before the first step, so one that already holds costs no frames. With
  // a budget of three frames it is tested four times, with a step between tests, and the fourth
  // failure throws.
  for (int left = FramesIn(seconds); !condition(); Step()) {
    if (left-- == 0) {
      throw std::runtime_error(fmt::format("Waited {} s in vain for {}.", seconds, what));
    }
  }
}

void Match::AwaitTurnOf(int player) {
  Await(fmt::format("the turn of player {}", player), [&] {
    const PlayerStats* seat = manager(player).GetTargetPlayer(SlotOf(player), false);
    return seat != nullptr && seat->HaveTurn;
  });
}

void Match::AwaitLobby() {
  Await("the lobby", [&] { return host().scenes().active() == kLobbyScene; });
}

void Match::ExpectSchedule(std::vector<Moment> moments) {
  // Frame 0 is tested without stepping, so a moment can be due at once. Each moment leaves the
  // list when it is reached, early or late, or when it is a second overdue, so the loop ends even
  // if a condition never holds. One due in frame 10 but reached in frame 12 fails once, with both
  // numbers in the message.
  for (int frame = 0; !moments.empty(); ++frame) {
    Step(frame > 0 ? 1 : 0);
    std::erase_if(moments, [frame](const Moment& moment) {
      const int due = FramesIn(moment.seconds) + moment.frames;
      const bool reached = moment.reached();
      const bool hopeless = frame > due + FramesIn(1);
      EXPECT_FALSE(hopeless) << "never: " << moment.what;
      EXPECT_TRUE(!reached || frame == due) << moment.what << " in frame " << frame << ", not " << due;
      return reached || hopeless;
    });
  }
}

// Every button takes two frames, one before the tap and one after it, so a list of three advances
// the match by six.
void Match::Press(int player, std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) {
    Step();  // in which the last tap is let go
    PeerOf(player).Service<Input>().TapButton(button);
    Step();
  }
}

void Match::Leave(int player) {
  manager(player).ReturnMenu();
}

int Match::TakeWarnings() {
  return static_cast<int>(std::exchange(host().warnings, {}).size());
}

void Match::ExpectHeadBlends(int player, const std::function<float(float)>& fadeFor) {
  const Animator& head = *SeatOf<CharController>(player).HeadPivot->Get<Animator>();
  const AnimatorController::Layer& moves = head.controller()->layers().front();
  const auto lengthOf = [&moves](std::string_view state) {
    return moves.states.at(moves.FindState(state).value()).duration();
  };
  // Distinct lengths are collected, not moves: leaving a second move of the same length still has
  // its blend checked but does not end the loop. The frame limit ends it if a second length never
  // comes.
  std::set<float> lengthsLeft;
  std::string left(head.CurrentState());
  float widestTurn = 0;  // degrees, of the head's pivot as posed
  for (int frame = 0; frame < 3600 && lengthsLeft.size() < 2; ++frame) {
    Step();
    ApplyPoses(head.object().engine());
    const Quat turn = head.object().localRotation();
    // A unit quaternion's `w` is the cosine of half the angle, so 0.9962 means about 10 degrees.
    // `abs` treats a quaternion and its negative as the same turn, and `min` keeps a rounding
    // excess over 1 from making `acos` return NaN.
    widestTurn = std::max(widestTurn, glm::degrees(2 * std::acos(std::min(1.0f, std::abs(turn.w)))));
    if (head.CurrentState() != left) {
      EXPECT_NEAR(head.FadeLeft(), fadeFor(lengthOf(left)), 0.02) << left << " to " << head.CurrentState();
      lengthsLeft.insert(lengthOf(left));
      left = head.CurrentState();
    }
  }
  EXPECT_EQ(lengthsLeft.size(), 2U) << "moves of two lengths were left";
  EXPECT_GT(widestTurn, 10) << "the moves turn the head";
}

bool WindowIsBlack(Engine& engine) {
  support::ShownTexts(engine);  // brings the canvases up to date
  const Vec2 window(engine.Service<Screen>().window.width, engine.Service<Screen>().window.height);
  return std::ranges::any_of(BuildDrawList(engine), [&](const DrawItem& item) {
    // Only an untextured image in opaque black counts, and its frame must hold points one pixel
    // inside two opposite corners of the window.
    const auto* image = std::get_if<ImageShape>(&item.shape);
    return image != nullptr && !image->sprite.picture && item.color == Color(0, 0, 0, 1) &&
           item.frame.Contains({1, 1}) && item.frame.Contains(window - Vec2(1));
  });
}

Box OnScreen(const Camera& camera, const Object& root, bool hiddenToo) {
  // The box starts inside out, so the first projected vertex sets both corners. If none is
  // projected it stays that way and counts as empty.
  Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto add = [&](const Object& at, const auto& self) -> void {
    for (const Object* child : at.children()) {
      if (child->active() || hiddenToo) {
        self(*child, self);
      }
    }
    const auto* renderer = at.Get<MeshRenderer>();
    if (renderer == nullptr || (!renderer->enabled() && !hiddenToo) || !renderer->mesh()) {
      return;
    }
    const Mesh& mesh = *renderer->mesh();
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
      const Vec4 rest(mesh.positions[vertex], 1);
      Vec4 posed = at.worldMatrix() * rest;
      // A skinned vertex is the weighted sum of its four joints' transforms. A joint without a
      // bone falls back to the object's own matrix, so its weight is not lost.
      if (!mesh.inverseBindMatrices.empty()) {
        posed = Vec4(0);
        for (int k = 0; k < 4; ++k) {
          const std::size_t bone = mesh.joints[vertex][k];
          const bool bound = bone < renderer->bones.size() && renderer->bones[bone];
          posed += mesh.weights[vertex][k] *
                   (bound ? renderer->bones[bone]->worldMatrix() * mesh.inverseBindMatrices[bone]
                          : at.worldMatrix()) *
                   rest;
        }
      }
      if (const std::optional<Vec2> seen = camera.WorldToScreen(Vec3(posed))) {
        box = {glm::min(box.min, *seen), glm::max(box.max, *seen)};
      }
    }
  };
  add(root, add);
  return box;
}

bool HeadIsInPicture(const CharController& character) {
  constexpr float kNeckRoom = 0.05f;  // of the picture's height, round the head, for the neck below it
  const Camera* camera = Camera::Main(character.engine());
  if (camera == nullptr) {
    return false;
  }
  const Resolution window = character.engine().Service<Screen>().window;
  const Box picture{Vec2(0), Vec2(window.width, window.height)};
  const float room = kNeckRoom * static_cast<float>(window.height);
  return std::ranges::any_of(character.HeadMeshes, [&](const Handle<Object>& mesh) {
    // Hidden meshes are included, so a head that is switched off still has a place. The margin
    // goes round all four sides: 36 pixels in a window 720 high.
    const Box head = OnScreen(*camera, *mesh, true);
    return !head.empty() && !Box{head.min - Vec2(room), head.max + Vec2(room)}.Intersection(picture).empty();
  });
}

bool HeadIsDrawn(const CharController& character) {
  // Both tests are needed: an inactive ancestor hides a mesh whose renderer is enabled, and a
  // disabled renderer hides an active one.
  return std::ranges::all_of(character.HeadMeshes, [](const Handle<Object>& mesh) {
    return mesh->activeInHierarchy() && mesh->Get<MeshRenderer>()->enabled();
  });
}

}  // namespace quibbet
