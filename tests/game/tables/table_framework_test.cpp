/*
 * Tests what every table shares: the order of the seats, the passing of the turn, its countdown,
 * name plates, subtitles and what a win shows. Apart from two checks of plain functions, each test
 * builds a Match, sets seat or manager fields by hand, steps frames and reads the outcome. Players
 * and slots are numbered separately, so a test that starts from a player goes through SlotOf to
 * reach that player's slot or camera. Checks on the picture need ApplyPoses after the last step or
 * window change, before anything is measured on the screen.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/widget.h"
#include "game/frontend/progression/database_manager.h"
#include "game/table/char_controller.h"
#include "game/tables/card/dovav_game_play.h"
#include "match.h"
#include "support/player_input.h"

namespace quibbet {
namespace {

using testing::ElementsAre;

// Forward is two seats on, right one on and left one back, all modulo four: from seat 1 that gives
// 3, 2 and 0. A seat outside 0 to 3 gives 0 for every target, which a caller can't tell from a
// real seat 0.
TEST(TableFrameworkTest, SeatsLieRoundTheTableAndMyselfIsSeatZero) {
  const struct {
    int seat;
    int myself, forward, left, right;
  } rows[] = {{0, 0, 2, 3, 1}, {1, 0, 3, 0, 2}, {2, 0, 0, 1, 3},
              {3, 0, 1, 2, 0}, {4, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}};
  for (const auto& row : rows) {
    EXPECT_THAT(
        (std::array{GetTargetSlot(row.seat, Targets::myself), GetTargetSlot(row.seat, Targets::forward),
                    GetTargetSlot(row.seat, Targets::left), GetTargetSlot(row.seat, Targets::right)}),
        ElementsAre(row.myself, row.forward, row.left, row.right))
        << "seen from seat " << row.seat;
  }
  // A target outside the enumeration falls back to 0 as well.
  EXPECT_EQ(GetTargetSlot(1, static_cast<Targets>(7)), 0);
}

// One turn at most is taken off before the limits apply: 370 becomes 10, but 750 becomes 390 and
// is then cut to 90, where full wrapping would give 30. Exactly 360 is not wrapped, so it too ends
// at 90 and not at 0.
TEST(TableFrameworkTest, ALookAngleWrapsOnceAndThenKeepsToItsLimits) {
  const struct {
    float angle, expected;
  } rows[] = {{370, 10}, {-370, -10}, {750, 90}, {-100, -90}, {45, 45}, {360, 90}};
  for (const auto& row : rows) {
    EXPECT_FLOAT_EQ(ClampAngle(row.angle, -90, 90), row.expected) << row.angle;
  }
}

// Before the deal nobody holds the turn, so the server's lookups can be tried on the real seats.
TEST(TableFrameworkTest, TheTurnGoesToTheNextSeatInPlayAndToTheActiveSeatLast) {
  Match m(GameMode::QuibbetsDeck);
  Manager& manager = m.manager();
  std::array<PlayerStats*, kSeatCount> seats{};
  // The seats are looked up once, before any row takes a tag away, so that a seat that counts as
  // gone can still be reached and tagged again for the next row.
  for (int slot = 0; slot < kSeatCount; ++slot) {
    seats[slot] = manager.GetTargetPlayer(slot, false);
  }
  const struct {
    std::string_view what;
    int active;
    std::vector<int> dead, finished, gone;
    int expected;  // -1: nobody
  } cases[] = {
      {"the next seat", 0, {}, {}, {}, 1},
      {"past the dead", 1, {2}, {}, {}, 3},
      {"past the finished, round the table", 2, {}, {3}, {}, 0},
      {"past empty seats", 3, {}, {}, {0, 1}, 2},
      {"the only one in play gets it back", 2, {0, 1}, {3}, {}, 2},
      {"nobody in play", 1, {0, 2}, {1, 3}, {}, -1},
      {"nobody alive", 1, {0, 1, 2, 3}, {}, {}, -1},
  };
  for (const auto& each : cases) {
    // All rows share one match, so every flag and tag is written afresh here. Clearing HaveTurn
    // also means that a holder found below got the turn from GiveTurn.
    for (int slot = 0; slot < kSeatCount; ++slot) {
      PlayerStats& stats = *seats[slot];
      stats.object().SetTag(std::string(kPlayerTag));
      stats.HaveTurn = false;
      stats.Dead = std::ranges::count(each.dead, slot) > 0;
      stats.Fnished = std::ranges::count(each.finished, slot) > 0;
    }
    // A seat without the player tag counts as empty, and the search passes over it: with slot 3
    // active and 0 and 1 gone, the turn goes to 2.
    for (const int slot : each.gone) {
      seats[slot]->object().SetTag("");
    }
    manager.ActivePlayerSlot = each.active;
    // A count other than the full one makes the restart visible. It is expected in the rows where
    // nobody gets the turn, too.
    manager.CountDown = 3;

    manager.GiveTurn();
    std::vector<int> holders;
    for (const PlayerStats* stats : manager.Players()) {
      if (stats->HaveTurn) {
        holders.push_back(stats->Slot);
      }
    }
    EXPECT_EQ(holders, each.expected < 0 ? std::vector<int>{} : std::vector{each.expected}) << each.what;
    // When nobody can take the turn, the active slot stays as it was; otherwise it moves along
    // with the turn.
    EXPECT_EQ(manager.ActivePlayerSlot, each.expected < 0 ? each.active : each.expected) << each.what;
    EXPECT_EQ(manager.CountDown, Manager::kTurnSeconds) << each.what;
  }
}

TEST(TableFrameworkTest, TheCountdownRunsForTheHolderAndRestartsOnlyWhenASeatGainsTheTurn) {
  Match m(GameMode::QuibbetsDeck);
  Manager& manager = m.manager();
  PlayerStats& human = m.stats(0);
  // Being the active slot is not enough: as long as HaveTurn is false, a step puts the count of 12
  // back to the full time.
  manager.ActivePlayerSlot = human.Slot;
  manager.CountDown = 12;
  m.Step();
  EXPECT_EQ(manager.CountDown, Manager::kTurnSeconds) << "the active seat does not hold the turn";

  human.HaveTurn = true;
  m.StepSeconds(1);
  EXPECT_NEAR(manager.CountDown, Manager::kTurnSeconds - 1, 0.02);
  // Writing true over true must not count as gaining the turn. If it did, the count after the next
  // second would be one below the full time again, not two.
  human.HaveTurn = true;  // it holds the turn already
  m.StepSeconds(1);
  EXPECT_NEAR(manager.CountDown, Manager::kTurnSeconds - 2, 0.02);

  // No frame is stepped between these lines, so the restart has to come from the change of
  // HaveTurn itself and not from a later update.
  human.HaveTurn = false;
  manager.CountDown = 5;
  human.HaveTurn = true;
  EXPECT_EQ(manager.CountDown, Manager::kTurnSeconds) << "every peer restarts its own copy";
}

TEST(TableFrameworkTest, APlateShowsTheLevelAndElevenCharactersAndHidesOverTheOwnHeadAndTheWinner) {
  Match m(GameMode::QuibbetsDeck);
  m.Step();
  const auto plate = [&](int player) { return PanelOf(m.stats(player).NameText).active(); };
  EXPECT_FALSE(plate(0)) << "the human's own";
  EXPECT_TRUE(plate(1) && plate(2) && plate(3)) << "the bots'";

  const int level = m.SeatOf<CharController>(1).level;
  // The level's emblem stands before the name, and the name is cut to eleven characters: "Twelve
  // chars" has twelve and loses its last. The typed tag with its X is exactly eleven long, so it
  // stays whole. That row must come last, because the check after the loop looks for it in the
  // drawn text.
  for (const auto& [name, shown] : std::initializer_list<std::pair<std::string, std::string>>{
           {"Elevenchars", "Elevenchars"}, {"Twelve chars", "Twelve char"}, {"<sprite=3>X", "<sprite=3>X"}}) {
    m.stats(1).PlayerName = name;
    m.Step();
    EXPECT_EQ(m.stats(1).NameText->text(), fmt::format("<sprite={}>{}", level, shown));
  }
  EXPECT_THAT(support::ShownTexts(m.host()), testing::Contains("\uFFFC<sprite=3>X"))
      << "the emblem, then a typed tag as typed";

  // The turn marker's ring frames the plate, and goes with it.
  const auto ring = [&](int player) {
    // The marker is switched on anew at each call, so a ring that is still hidden is hidden on
    // account of its plate and not because the marker was off.
    Object& marker = *m.SeatOf<DovavGamePlay>(player).KartKafaSprite;
    marker.SetActive(true);
    return !engine::IsHidden(*marker.Child(0));
  };
  EXPECT_TRUE(ring(2));
  m.stats(2).Winner = true;
  m.Step();
  EXPECT_FALSE(plate(2));
  EXPECT_TRUE(plate(1));
  EXPECT_FALSE(ring(2)) << "no empty ring over the winner";
  EXPECT_TRUE(ring(1));
}

TEST(TableFrameworkTest, AtTheEndOnlyTheWinnersPlateGoesAndTheOthersStayUntilTheLobby) {
  Match m(GameMode::QuibbetsDeck);
  m.Step();
  // With the other three at zero health, player 1 is the last one alive and so the winner.
  for (const int player : {0, 2, 3}) {
    m.stats(player).Health = 0;
  }
  m.Await("the end", [&] { return m.manager().GameEnd.value(); });
  // No pull killed the human, so nothing showed the own head again as the pull's sequel does.
  SetAllActive(m.SeatOf<CharController>(0).HeadMeshes, true);
  // The winner's camera frames the winner alone, so the plates are looked for from above the table.
  const auto shown = [&](int player) {
    Object& winnersView = *m.manager().Slots[m.SlotOf(1)]->Cameraa;
    winnersView.SetActive(false);
    m.manager().SpectatorCameraParrent->SetActive(true);
    // A plate is drawn as the emblem's placeholder character followed by the shortened name, so
    // the bare name drawn elsewhere does not count as a plate.
    const std::string plate = "\uFFFC" + std::string(ShortName(m.stats(player).PlayerName.value()));
    const bool found = std::ranges::count(support::ShownTexts(m.host()), plate) > 0;
    // The winner's camera goes back on before the match steps further; it is off just for this
    // look.
    winnersView.SetActive(true);
    return found;
  };
  // The match has ended by now but Winner is not set yet, so the later winner's plate is still
  // expected here.
  EXPECT_TRUE(shown(1) && shown(2) && shown(3)) << "until the winner is known";
  // The waits add up, so the second look comes 9.1 seconds after the end.
  for (const double seconds : {0.1, 9.0}) {
    m.StepSeconds(seconds);
    EXPECT_TRUE(m.stats(1).Winner);
    EXPECT_FALSE(shown(1)) << "the winner's, after " << seconds << " s";
    EXPECT_TRUE(shown(2) && shown(3)) << "the others', after " << seconds << " s";
  }
  EXPECT_EQ(m.manager().manager.Get(), &m.manager());
}

TEST(TableFrameworkTest, ASubtitleLastsTwoSecondsFromTheLatestLine) {
  Match m(GameMode::QuibbetsDeck);
  Manager& manager = m.manager();
  manager.ShowSubtitle("first");
  // The first line's clearing would fall at 2.0 seconds and the second line's falls at 3.5. The
  // looks at 3.4 and 3.6 seconds lie on either side of the later one, and the first shows that the
  // earlier one did nothing.
  m.StepSeconds(1.5);
  manager.ShowSubtitle("second");
  EXPECT_EQ(manager.Subtitle->text(), "(second)");
  m.StepSeconds(1.9);
  EXPECT_EQ(manager.Subtitle->text(), "(second)") << "the first line's clearing was called off";
  m.StepSeconds(0.2);
  EXPECT_EQ(manager.Subtitle->text(), "");
}

TEST(TableFrameworkTest, TheWinnersBannerComesTwoSecondsLaterWithTheEmblemOfTheirLevel) {
  Match m(GameMode::QuibbetsDeck);
  // The points lie exactly on a threshold, which already counts as having reached that level.
  m.host().Get<DatabaseManager>()->xp = kLevelThresholds[3];
  m.Step();
  m.stats(0).Winner = true;
  const Manager& manager = m.manager();
  m.ExpectSchedule({{"the banner", 2, 3, [&] { return manager.XPWin->active(); }}});
  EXPECT_EQ(manager.XPText->text(), m.stats(0).PlayerName.value());
  // The banner's first children are the emblems in order of level, and exactly one of them may be
  // lit.
  for (int level = 0; level < kLevelCount; ++level) {
    EXPECT_EQ(manager.XPWin->Child(level)->active(), level == 3) << level;
  }
}

// The human's own head is hidden from the seat's view and comes back only a second after the match is won.
// The winner's camera shows from the first frame, with nothing over it: it opens on the table and the hands
// that rise from it, with the neck above the picture, and looks up into the face once the head is back.
TEST(TableFrameworkTest, TheWinnersViewShowsAtOnceButNeverTheWinnerWithoutTheHead) {
  for (const GameMode table : {GameMode::QuibbetsDeck, GameMode::QuibbetsDice}) {
    std::set<int> seatsTried;
    // The seed decides where the human sits, so seeds are tried until each slot has come up once,
    // and repeats are skipped. The limit keeps the loop from running on for ever; the count after
    // it fails if a slot was missed.
    for (std::uint64_t seed = 1; seatsTried.size() < kSeatCount && seed < 40; ++seed) {
      Match m(table, {.seed = seed});
      if (!seatsTried.insert(m.SlotOf(0)).second) {
        continue;
      }
      const std::string where = fmt::format("seat {}, table {}", m.SlotOf(0), static_cast<int>(table));
      const auto& winner = m.SeatOf<CharController>(0);
      const Camera& winnersView = *m.manager().Slots.at(m.SlotOf(0))->Cameraa->Get<Camera>();
      m.StepSeconds(3);  // well into the match, as a win comes
      // The head must be hidden before the win, or the frames below would have nothing to test.
      ASSERT_FALSE(HeadIsDrawn(winner)) << "hidden from the own seat's view";
      m.stats(0).Winner = true;
      int headlessFrames = 0;
      for (int frame = 0; frame < 150; ++frame) {
        m.Step();
        ASSERT_FALSE(WindowIsBlack(m.host())) << "frame " << frame << ", " << where;
        ApplyPoses(m.host());
        ASSERT_EQ(Camera::Main(m.host()), &winnersView) << "frame " << frame << ", " << where;
        // The limits on the picture hold just for frames without the head; once it is back, the
        // camera may look up at it.
        if (!HeadIsDrawn(winner)) {
          ++headlessFrames;
          for (const Resolution window :
               {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
            // What is in the picture depends on the window's shape, so the poses are applied again
            // for each size before anything is measured.
            m.host().Service<Screen>().window = window;
            ApplyPoses(m.host());
            ASSERT_FALSE(HeadIsInPicture(winner))
                << "frame " << frame << ", " << where << ", " << window.width << "x" << window.height;
            // Nor does the opening show a body cut off at the neck, or a neighbour's head slumped close by.
            const Box picture{Vec2(0), Vec2(window.width, window.height)};
            for (const PlayerStats* seat : m.manager().Players()) {
              const auto& character = *seat->object().Get<CharController>();
              for (const Object* part :
                   {character.HeadMeshes.front().Get(), seat->object().FindDescendant("HeadwearMesh"),
                    seat->object().FindDescendant("TorsoMesh")}) {
                ASSERT_TRUE(OnScreen(winnersView, *part, true).Intersection(picture).empty())
                    << "frame " << frame << ", " << where << ", " << window.width << "x" << window.height
                    << ": " << part->name() << " of seat " << seat->Slot.value() << " is in the picture";
              }
            }
          }
          // The usual window is restored so that the next step, and the measurement after the
          // loop, don't run in the last shape tried.
          m.host().Service<Screen>().window = {1280, 720};
        }
      }
      // Without this the test would also pass if the head came back at once and the checks above
      // hardly ran.
      EXPECT_GT(headlessFrames, 30) << where << ": the head is away for a while after the win";
      // The face is in the middle of the picture by the end.
      const Resolution window = m.host().Service<Screen>().window;
      const Box head = OnScreen(winnersView, *winner.HeadMeshes.front());
      // In a window of 1280 by 720 the head's centre may lie about 213 pixels to either side of
      // 640, and 180 above or below 360.
      EXPECT_NEAR(head.center().x, window.width / 2.0f, window.width / 6.0f) << where;
      EXPECT_NEAR(head.center().y, window.height / 2.0f, window.height / 4.0f) << where;
    }
    EXPECT_EQ(seatsTried.size(), kSeatCount);
  }
}

}  // namespace
}  // namespace quibbet
