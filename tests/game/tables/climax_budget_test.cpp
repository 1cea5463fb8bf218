#include <set>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/table/char_controller.h"
#include "game/tables/card/dovav_game_play.h"
#include "game/tables/dice/dice_game_play.h"
#include "match.h"
#include "platform/invisible_window.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"

namespace quibbet {
namespace {

// The art's budget for what is in view.
constexpr int kMostDraws = 150;
constexpr std::int64_t kMostTriangles = 35'000;

/// The real renderer, on a window of its own. It counts what is sent to the rasteriser for a peer's picture,
/// shadows left out, as the frame benchmarks count it. What is sent depends on the shape of the picture, not
/// on its pixels, so the window that it draws into is tiny.
class Counter {
 public:
  /// Draws with a renderer made for the peer, which is not to outlive it.
  platform::SceneRenderer::Seen Count(platform::SceneRenderer& renderer, Engine& peer, Resolution window) {
    Screen& screen = peer.Service<Screen>();
    const Resolution was = std::exchange(screen.window, window);
    ApplyPoses(peer);  // as before a frame is drawn
    renderer.Render();
    textures_.EndFrame();
    screen.window = was;
    return renderer.seen();
  }

  platform::TextureCache& textures() { return textures_; }

 private:
  platform::Window window_{support::InvisibleWindow({64, 36})};
  platform::TextureCache textures_;
};

/// The costliest pictures of a climax, and where they were.
struct Costliest {
  std::int64_t triangles = 0;
  int draws = 0;
  std::string trianglesAt;
  std::string drawsAt;

  void Note(platform::SceneRenderer::Seen seen, const std::string& where) {
    if (seen.triangles > triangles) {
      triangles = seen.triangles;
      trianglesAt = where;
    }
    if (seen.draws > draws) {
      draws = seen.draws;
      drawsAt = where;
    }
  }
};

/// Through `frames` frames of the player's view, counts each picture of every camera in `cameras` at every
/// shape of window, and gives back how many of the frames showed while the player's own head was away: those
/// are the frames of the opening.
int CountEachFrame(Match& m, int player, const std::vector<Object*>& cameras, int frames, Counter& counter,
                   Costliest& costliest) {
  Engine& peer = m.PeerOf(player);
  platform::SceneRenderer renderer(peer, counter.textures());
  const CharController& own = m.SeatOf<CharController>(player, player);
  int opening = 0;
  for (int frame = 0; frame < frames; ++frame) {
    opening += !HeadIsDrawn(own);
    const auto shown = std::ranges::find_if(cameras, &Object::active);
    for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
      for (std::size_t number = 0; number < cameras.size(); ++number) {
        for (Object* camera : cameras) {
          camera->SetActive(camera == cameras[number]);
        }
        costliest.Note(counter.Count(renderer, peer, window),
                       fmt::format("frame {}, camera {}, {}x{}", frame, number, window.width, window.height));
      }
    }
    for (Object* camera : cameras) {
      camera->SetActive(camera == *shown);
    }
    m.Step();
  }
  return opening;
}

/// Has the first player lie and the second call it, and waits for the first's view as a spectator.
void DieAtTheCardTable(Match& m) {
  DovavGamePlayManager& referee = *m.manager().DovavGame;
  m.manager().ActivePlayerSlot = m.SlotOf(0);
  m.Await("the deal", [&] { return referee.RoundCount == 1; });
  referee.RoundCard = kQueen;
  for (int each = 0; each < std::ssize(m.manager().Players()); ++each) {
    m.SeatOf<DovavGamePlay>(each).DealHand({kQueen, kJoker, kAce, kKing, kAce});
    m.SeatOf<DovavGamePlay>(each, each).SetRevolverbulllet(0);
  }
  m.AwaitTurnOf(0);
  for (int card = 0; card < 3; ++card) {  // an Ace among them, which is a lie
    m.Press(0, {kSelectButton, kRightButton});
  }
  m.Press(0, {kPlayButton});
  m.AwaitTurnOf(1);
  m.Press(1, {kLiarButton});
  m.Await("the spectator view", [&] { return m.manager().SpectatorUI->active(); });
}

/// Has the first player, with a life left, bid more than lies on the table and the second call it, and waits
/// for the first's view as a spectator.
void DieAtTheDiceTable(Match& m) {
  DiceGamePlayManager& referee = *m.manager().DiceGame;
  m.Await("the roll", [&] { return referee.Canplay.value(); });
  m.manager().ActivePlayer()->HaveTurn = false;
  m.manager().ActivePlayerSlot = m.SlotOf(0);
  m.manager().GiveTurnToActiveSeat();
  m.Settle();
  for (int each = 0; each < std::ssize(m.manager().Players()); ++each) {
    m.SeatOf<DiceGamePlay>(each, each).SetServerDiceValues({1, 1, 4, 2, 6});
  }
  m.stats(0).Health = 1;
  m.AwaitTurnOf(0);
  DiceGamePlay& own = m.SeatOf<DiceGamePlay>(0, 0);
  own.SetServerBetCount(5);  // four fours lie on the table
  own.SetServerBetDice(4);
  m.Press(0, {kPlayButton});
  m.AwaitTurnOf(1);
  m.Press(1, {kLiarButton});
  m.Await("the spectator view", [&] { return m.manager().SpectatorUI->active(); });
}

// The winner's camera and the spectator's open on a close picture and then move to their marks, so each frame
// of the move shows more or less than the mark does. Through every frame of those openings, from every camera
// that the player may turn to, at both tables and at every shape of window, the scene stays within the art's
// budget.
TEST(ClimaxBudgetTest, EveryFrameOfTheWinnersAndTheSpectatorsOpeningsStaysWithinTheBudget) {
  Counter counter;
  struct Case {
    std::string_view name;
    GameMode table;
    bool death;  // the spectator's view after the player's death; the winner's view otherwise
  };
  for (const auto& [name, table, death] :
       {Case{"cards_death", GameMode::QuibbetsDeck, true}, Case{"dice_death", GameMode::QuibbetsDice, true},
        Case{"cards_win", GameMode::QuibbetsDeck, false}, Case{"dice_win", GameMode::QuibbetsDice, false}}) {
    Costliest costliest;
    if (death) {
      Match m(table, {.humans = kSeatCount});
      table == GameMode::QuibbetsDeck ? DieAtTheCardTable(m) : DieAtTheDiceTable(m);
      const int opening =
          CountEachFrame(m, 0, m.manager().SpectatorCameraParrent->children(), 180, counter, costliest);
      // At the dice table the own head is back as the view begins.
      EXPECT_TRUE(table == GameMode::QuibbetsDice || opening > 30)
          << name << ": the head is away for a while";
    } else {
      // The winner's camera of each seat.
      std::set<int> seatsTried;
      for (std::uint64_t seed = 1; seatsTried.size() < kSeatCount && seed < 40; ++seed) {
        Match m(table, {.seed = seed});
        if (!seatsTried.insert(m.SlotOf(0)).second) {
          continue;
        }
        m.StepSeconds(3);  // well into the match, as a win comes
        m.stats(0).Winner = true;
        m.Step();
        Object& winnersView = *m.manager().Slots.at(m.SlotOf(0))->Cameraa;
        ASSERT_EQ(Camera::Main(m.host()), winnersView.Get<Camera>()) << name;
        EXPECT_GT(CountEachFrame(m, 0, {&winnersView}, 150, counter, costliest), 30)
            << name << ", seat " << m.SlotOf(0) << ": the head is away for a while";
      }
      EXPECT_EQ(seatsTried.size(), kSeatCount) << name;
    }
    EXPECT_LE(costliest.triangles, kMostTriangles) << name << ", " << costliest.trianglesAt;
    EXPECT_LE(costliest.draws, kMostDraws) << name << ", " << costliest.drawsAt;
    RecordProperty(fmt::format("{}_triangles", name), static_cast<int>(costliest.triangles));
    RecordProperty(fmt::format("{}_draws", name), costliest.draws);
  }
}

}  // namespace
}  // namespace quibbet
