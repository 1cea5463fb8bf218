#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout.h"
#include "game/tables/dice/dice_game_play.h"
#include "match.h"
#include "spectator_views.h"
#include "support/player_input.h"

namespace quibbet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// As the player sees it: switched on, and hidden by nothing above it. A gap at the top of the screen hides in
// the frame in which it moves to its place, so it is asked twice.
bool Shown(const Object& object) {
  object.engine().MakeCurrent();
  const auto shown = [&] {
    bool all = true;
    for (const Object* at = &object; at != nullptr; at = at->parent()) {
      all = all && at->active() && !IsHidden(*at);
    }
    return all;
  };
  shown();
  return shown();
}

class DiceMatch : public Match {
 public:
  explicit DiceMatch(MatchSetUp setUp = {}) : Match(GameMode::QuibbetsDice, setUp) {}

  DiceGamePlayManager& referee(int player = 0) { return *manager(player).DiceGame; }
  DiceGamePlay& seat(int player, int seenBy = 0) { return SeatOf<DiceGamePlay>(player, seenBy); }
  DiceGamePlay& own(int player) { return seat(player, player); }
  Bid Selection(int player) { return {own(player).BetCount, own(player).BetDice}; }

  /// To the first turn, which is that player's. Everyone has rolled two ones and one four.
  void Open(int player) {
    Await("the roll", [&] { return referee().Canplay.value(); });
    manager().ActivePlayer()->HaveTurn = false;
    manager().ActivePlayerSlot = SlotOf(player);
    manager().GiveTurnToActiveSeat();
    Settle();
    for (int each = 0; each < std::ssize(manager().Players()); ++each) {
      own(each).SetServerDiceValues({1, 1, 4, 2, 6});
    }
    Settle();
  }

  void Place(int player, Bid bid) {
    AwaitTurnOf(player);
    own(player).SetServerBetCount(bid.count);
    own(player).SetServerBetDice(bid.face);
    Press(player, {kPlayButton});
    Settle();
  }

  /// Ends with the frame in which the server takes the call.
  void Call(int player) {
    AwaitTurnOf(player);
    Press(player, {kLiarButton});
    Await(
        "the call", [&] { return referee().CalledLiar.value(); }, 1);
  }

  /// Taps each group of buttons in a frame of its own, one after the other, and ends with the last.
  void PressInFrames(int player, const std::vector<std::vector<std::string_view>>& frames) {
    Step();  // in which the last tap is let go
    for (const auto& buttons : frames) {
      for (const std::string_view button : buttons) {
        PeerOf(player).Service<Input>().TapButton(button);
      }
      Step();
    }
  }

  void AwaitNextRound() {
    Await("the next round", [&] { return !referee().CalledLiar; });
    Settle();
  }
};

TEST(DiceTableTest, AnExactBidStandsAndTheRevealKeepsItsSchedule) {
  DiceMatch m({.humans = 3});
  m.ExpectSchedule({{"the first turn", 2.5, 0, [&] { return m.TurnHolders().size() == 1; }}});
  m.Open(0);
  m.Place(0, {3, 4});
  EXPECT_FALSE(m.seat(0, 1).ZarText->active());
  EXPECT_EQ(m.referee(1).TurnNameText->text(), "你的");
  m.Call(1);
  m.ExpectSchedule({
      {"the first seat", 2, 0, [&] { return m.referee().TotalCount == 1; }},
      {"the last seat", 6, 0, [&] { return m.referee().TotalCount == 3; }},
      {"the laugh", 6, 1, [&] { return m.manager().audioSource->clip == m.seat(0).LaughSfx; }},
      {"the judgement", 9, 1, [&] { return m.stats(1).Health == 2; }},
      {"the poison's blend", 10, 2, [&] { return m.seat(1).zehirlikafa->GetFloat("_EffectActive") == 1; }},
      {"the poisoned look", 11.5, 2, [&] { return m.seat(1).Kafa->materials()[0] == m.seat(1).zehirlikafa; }},
      {"the loser opens", 15, 1, [&] { return m.TurnHolders() == std::vector{1}; }},
  });
  m.Settle();
  const MeshRenderer& headwear = *m.seat(1).Kafa->object().Require("HeadwearMesh").Get<MeshRenderer>();
  EXPECT_NE(headwear.material(), m.seat(1).zehirlikafa)
      << "the poison sickens the face, not the hair or the hat";
  EXPECT_FALSE(m.referee(2).BetPlaced || m.seat(1, 2).animator->GetBool("Drink"));
  EXPECT_EQ(m.seat(1, 2).DiceValues.value(), m.own(1).DiceValues.value());
  EXPECT_EQ(m.seat(1, 2).dicerenders[4]->Face, m.own(1).DiceValues[4]);
}

TEST(DiceTableTest, OnesAreNotWildAndTheSeatAfterTheCallerOpensAfterADeath) {
  DiceMatch m({.humans = 3});
  m.Open(0);
  m.stats(0).Health = 1;
  m.Place(0, {4, 4});
  m.Call(1);
  m.Await("the death", [&] { return m.stats(0).Dead.value(); });
  m.ExpectSchedule({
      {"the verdict, before the dying", 0, 1,
       [&] { return Shown(PanelOf(m.referee().LoserName)) && Shown(m.referee().LastDiceUI->object()); }},
      {"the next round", 5, 0, [&] { return m.TurnHolders() == std::vector{2}; }},
      {"the death screen", 8, 1, [&] { return m.manager().DeathGozAnim->active(); }},
      {"the spectator view", 9, 1, [&] { return m.manager().SpectatorUI->active(); }},
  });
  EXPECT_EQ(m.referee().MaxCount, 15);
  EXPECT_THAT(m.seat(0).DiceValues.value(), ElementsAre(1, 1, 4, 2, 6)) << "the dead do not roll";

  m.own(0).PlaceBet();
  m.Settle();
  EXPECT_FALSE(m.referee().BetPlaced) << "nor bid";
  m.Place(2, {5, 5});
  for (Object* control : {m.referee().LookButton.Get(), &m.manager().diceModeXBtn->object()}) {
    EXPECT_FALSE(support::Click(*control)) << "nor see a control: " << control->name();
  }
}

// From every spectator camera the table and the seats are framed, and each name plate reads as its own
// puppet's and leaves the faces and hands in view: here of the Seer, the Captain, the Duchess and the Jester.
TEST(DiceTableTest, EverySpectatorCameraFramesTheTableAndLabelsEachSeat) {
  DiceMatch m({.humans = kSeatCount, .skins = {5, 0, 1, 2}});
  m.Open(0);
  m.stats(0).Health = 1;
  m.Place(0, {5, 4});  // four fours lie on the table
  m.Call(1);
  m.Await("the spectator view", [&] { return m.manager().SpectatorUI->active(); });
  ExpectEverySpectatorViewFramesTheSeats(m, 0);
}

// The standing bid shows while one stands, the verdict's banner included; the turn's banner shows but during
// a call. A cup held up over the next roll goes down, and the character keeps looking until it is let go.
TEST(DiceTableTest, TheHudFollowsTheBidAndTheCall) {
  DiceMatch m({.humans = 2});
  const DiceGamePlayManager& seen = m.referee(1);
  const Object& bid = seen.LastDiceUI->object();
  const Object& turn = PanelOf(seen.TurnNameText);
  m.Settle();
  EXPECT_TRUE(m.TurnHolders().empty() && Shown(turn)) << "before the first turn";
  m.Open(0);
  EXPECT_TRUE(!Shown(bid) && Shown(turn));
  const auto caption = [&](int player) {  // as drawn on that player's peer; its gap, as it moves, hides once
    m.PeerOf(player).MakeCurrent();
    BuildDrawList(m.PeerOf(player));
    BuildDrawList(m.PeerOf(player));
    return PanelOf(m.referee(player).TurnNameText).Require("Caption").Get<Text>()->text();
  };
  EXPECT_EQ(caption(0), "Your turn");
  EXPECT_EQ(caption(1), "is thinking…");
  m.Place(0, {2, 4});
  EXPECT_TRUE(Shown(bid) && Shown(turn));
  m.Call(1);
  m.Settle();
  EXPECT_TRUE(Shown(bid) && !Shown(turn));
  m.PeerOf(1).Service<Input>().PressButton(kLookButton);
  m.Await("the verdict", [&] { return PanelOf(seen.LoserName).active(); });
  EXPECT_TRUE(Shown(bid) && !Shown(turn));

  m.AwaitNextRound();
  EXPECT_TRUE(!Shown(bid) && Shown(turn));
  EXPECT_TRUE(!m.own(1).Looking && m.own(1).animator->GetBool("Look"));
  m.PeerOf(1).Service<Input>().ReleaseButton(kLookButton);
  m.Step(2);
  EXPECT_FALSE(m.own(1).animator->GetBool("Look"));
}

// Each player watches the other from a peer of its own, which knows only what reaches it.
TEST(DiceTableTest, AnotherPeerSeesTheDiceTheTallyAndTheBottles) {
  DiceMatch m({.humans = 2});
  m.Open(0);
  const DiceGamePlayManager& seen = m.referee(1);
  m.StepSeconds(1.5);  // the dice are out of sight while the cup shakes
  const Dice& four = *m.seat(0, 1).dicerenders[2];
  EXPECT_NEAR(std::abs(glm::dot(four.object().localRotation(), FromEuler({-90, 0, 0}))), 1, 1e-5);
  EXPECT_EQ(four.dice->sprite, four.DiceIcons[3]);

  m.Place(0, {2, 4});
  m.Call(1);
  m.Await("the first seat", [&] { return seen.CheckingLiar && !seen.LastShowsName.value().empty(); });
  EXPECT_EQ(seen.TotalingText->text(), "1x");
  EXPECT_EQ(seen.TotalingText->style.color, (Color{1, 0, 0}));
  EXPECT_EQ(seen.ShowsDiceCount->text(), "1x");
  EXPECT_TRUE(seen.Totaling->object().Child(0)->active());
  m.Await("the second seat", [&] { return seen.TotalCount == 2; });
  EXPECT_EQ(seen.TotalingText->style.color, (Color{0, 1, 0}));

  m.Await("the judgement", [&] { return m.stats(1, 1).Health == 2; });
  m.Settle();
  const DiceGamePlay& loser = m.seat(1, 0);
  EXPECT_TRUE(loser.Zehir1->active() && loser.Zehir2->active());
  m.AwaitNextRound();
  for (const int each : {0, 1}) {
    m.own(each).SetServerDiceValues({5, 5, 5, 5, 5});
  }
  m.Place(1, {2, 3});
  m.Call(0);
  m.Await("a seat with none", [&] { return seen.CheckingLiar && !seen.LastShowsName.value().empty(); });
  EXPECT_EQ(seen.ShowsDiceCount->text(), "无 ");

  m.stats(1).Health = 1;
  m.Settle();
  EXPECT_FALSE(loser.Zehir1->active());
  EXPECT_TRUE(loser.Zehir2->active());
}

// At the reveal, a seat's row of faces stands just above its dice on the screen: over them it would hide what
// it reads, and far from them it would not seem to belong to them. Peer 1 sees its own row and the other
// seat's.
// The faces that the bid does not count are shaded, not faded, as they are drawn.
TEST(DiceTableTest, EachRowOfFacesStandsJustAboveTheDiceThatItReadsAndShadesThoseNotCounted) {
  DiceMatch m({.humans = 2});
  m.Open(0);
  m.Place(0, {2, 4});
  m.Call(1);
  const auto players = std::views::iota(0, static_cast<int>(std::ssize(m.manager().Players())));
  m.Await("every seat shown", [&] {
    return std::ranges::all_of(players, [&](int player) { return m.stats(player, 1).Show.value(); });
  });
  m.Settle();
  Engine& viewer = m.PeerOf(1);
  ApplyPoses(viewer);
  BuildDrawList(viewer);
  const Camera& camera = *Camera::Main(viewer);
  constexpr float kHalfDie = 0.023f;
  constexpr float kNear = 60;  // pixels, in a window of 1280 by 720

  for (const int player : players) {
    const DiceGamePlay& seat = m.seat(player, 1);
    const Object& row = seat.ZarText->active() ? *seat.ZarText : seat.ZarText->parent()->Require("OwnReveal");
    ASSERT_TRUE(row.active()) << "player " << player;
    const float rowAt = camera.WorldToScreen(row.worldPosition()).value().y;
    float topOfDice = std::numeric_limits<float>::infinity();
    for (const Handle<Dice>& die : seat.dicerenders) {
      for (const int corner : std::views::iota(0, 8)) {
        const Vec3 offset = kHalfDie * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 at = die->object().worldMatrix() * Vec4(offset, 1);
        topOfDice = std::min(topOfDice, camera.WorldToScreen(at).value().y);
      }
    }
    EXPECT_LT(rowAt, topOfDice) << "player " << player;
    EXPECT_GT(rowAt, topOfDice - kNear) << "player " << player;
    if (&row == seat.ZarText.Get()) {
      for (const Handle<Dice>& die : seat.dicerenders) {
        const Color shade = die->dice->color;
        EXPECT_EQ(shade == Color(), die->Face == 4) << "player " << player << ", a " << die->Face;
        EXPECT_EQ(shade.a, 1) << "player " << player << ", a " << die->Face;
      }
    }
  }
}

TEST(DiceTableTest, TheSelectionWrapsAndIsRaisedAndTheTimeOutBidsIt) {
  DiceMatch m({.humans = 2});
  m.Open(0);
  m.Press(0, {kLiarButton, kDownButton, kLeftButton});
  EXPECT_EQ(m.Selection(0), (Bid{10, 6}));
  m.Press(0, {kUpButton, kRightButton});
  EXPECT_EQ(m.Selection(0), (Bid{1, 1}));
  m.Press(0, {kUpButton, kUpButton, kRightButton, kPauseButton, kUpButton, kPlayButton});

  m.Await("the time-out behind the pause menu", [&] { return m.manager().CountDown < 1; });
  m.ExpectSchedule({{"the forced bid", 0, 1, [&] { return m.referee().BetPlaced.value(); }}});
  EXPECT_EQ(m.referee().standingBid(), (Bid{3, 2}));

  m.Settle();
  EXPECT_EQ(m.Selection(1), (Bid{4, 1}));
  m.Press(1, {kLeftButton, kDownButton, kDownButton, kPlayButton});
  m.Settle();
  EXPECT_EQ(m.referee().standingBid(), (Bid{3, 6}));
  EXPECT_THAT(m.TurnHolders(), ElementsAre(0));
  EXPECT_EQ(m.TakeWarnings(), 0);
}

// A bid is the selection that the player saw: as it stood at the end of the frame before the one in which it
// was sent, whatever that frame's keys and raising rule make of it. So on the host, whose seat shares its
// selection with the server, as from a remote peer.
TEST(DiceTableTest, ABidIsTheSelectionAsItStoodBeforeItsFrame) {
  const struct {
    std::string_view what;
    std::vector<std::vector<std::string_view>> frames;
    bool timesOut;  // in the last of them
    Bid bid;
  } cases[] = {
      {"count up with the bid", {{kUpButton, kPlayButton}}, false, {3, 5}},
      {"face down, then the bid", {{kLeftButton}, {kPlayButton}}, false, {3, 4}},
      {"count up as the time runs out", {{kUpButton}}, true, {3, 5}},
      {"face down, then the time runs out", {{kLeftButton}, {}}, true, {3, 4}},
  };
  for (const auto& each : cases) {
    for (const int bidder : {0, 1}) {
      SCOPED_TRACE(fmt::format("{}, player {}", each.what, bidder));
      DiceMatch m({.humans = 2});
      m.Open(1 - bidder);
      m.Place(1 - bidder, {3, 4});
      m.AwaitTurnOf(bidder);
      m.manager().CountDown = 20.004f;  // clear of the frames' edges
      m.own(bidder).SetServerBetCount(3);
      m.own(bidder).SetServerBetDice(5);
      m.Settle();
      ASSERT_EQ(m.Selection(bidder), (Bid{3, 5}));
      if (each.timesOut) {
        const double frames = static_cast<double>(each.frames.size()) + 1;
        m.Await("the time before the last frames",
                [&] { return m.manager(bidder).CountDown < 1 + frames * support::TestEngine::kFrame; });
      }
      m.PressInFrames(bidder, each.frames);
      m.Settle();
      EXPECT_EQ(m.referee().LastDiceName.value(), m.stats(bidder).PlayerName.value());
      EXPECT_EQ(m.referee().standingBid(), each.bid);
      EXPECT_EQ(m.referee(1 - bidder).LastDiceCount->text(), fmt::format("{} x", each.bid.count));
    }
  }
}

// The last second forces a bid once: also at a countdown that a long frame took past zero, and never on top
// of a bid that is still on its way.
TEST(DiceTableTest, TheLastSecondForcesOneBid) {
  {
    DiceMatch m({.humans = 2});
    m.Open(0);
    m.manager().CountDown = -0.5f;
    m.Await(
        "the forced bid", [&] { return m.referee().BetPlaced.value(); }, 1);
    m.Settle();
    EXPECT_THAT(m.TurnHolders(), ElementsAre(1));
  }
  {
    DiceMatch m({.humans = 2, .link = {.delay = 0.1}});
    m.Open(1);
    m.manager().CountDown = 2.004f;
    m.Await("just before the last second", [&] { return m.manager(1).CountDown < 1.06f; });
    m.Press(1, {kPlayButton});
    ASSERT_GT(m.manager(1).CountDown, 1);
    m.StepSeconds(1);
    EXPECT_THAT(m.TurnHolders(), ElementsAre(0));
    EXPECT_EQ(m.TakeWarnings(), 0) << "one bid, and one passing of the turn";
  }
}

// During a call the liar button is out of sight, and a finger there reaches nothing; the look button stays,
// and lifts the cup for as long as it is held, as Space does.
TEST(DiceTableTest, ThroughACallTheLookButtonLiftsTheCupAndTheLiarButtonTakesNoFinger) {
  DiceMatch m;
  m.Open(3);
  m.AwaitTurnOf(0);
  Engine& peer = m.host();
  Input& input = peer.Service<Input>();
  Object& look = *m.referee().LookButton;
  Object& liar = m.manager().diceModeXBtn->object();
  const auto tap = [&](Object& control, std::string_view button) {
    support::ClickAt(peer, support::CenterOf(control));
    return input.ButtonUp(button);
  };
  EXPECT_TRUE(tap(look, kLookButton));
  EXPECT_TRUE(tap(liar, kLiarButton));
  m.Step();
  ASSERT_TRUE(m.referee().CalledLiar);
  EXPECT_TRUE(liar.activeInHierarchy()) << "faded, not switched off";

  const DiceGamePlay& own = m.seat(0);
  const auto hold = [&](bool held) {
    input.Feed(PointerEvent{held ? PointerEvent::Action::Press : PointerEvent::Action::Release,
                            support::CenterOf(look)});
    m.Settle();
  };
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(m.referee().CalledLiar);
    hold(true);
    EXPECT_TRUE(own.Looking && Shown(*own.ZarText)) << round;
    EXPECT_TRUE(own.voicesource2->clip == own.CupOpen) << "the cup's sound";
    hold(false);
    EXPECT_FALSE(own.Looking || Shown(*own.ZarText)) << round;
    EXPECT_TRUE(own.voicesource2->clip == own.CupClose) << "the cup's sound";
    EXPECT_FALSE(tap(liar, kLiarButton));
    m.StepSeconds(1);
  }
}

// At the dice table a bot's head move blends in over a quarter second, whatever the move that it cuts short.
TEST(DiceTableTest, ABotsHeadMovesBlendOverAQuarterSecond) {
  DiceMatch m;
  m.ExpectHeadBlends(1, [](float) { return 0.25f; });
}

TEST(DiceTableTest, TheServerDropsWhatNoFairOwnerSends) {
  DiceMatch m({.humans = 3});
  m.Open(1);
  const auto expectDropped = [&](std::string_view what, int player,
                                 const std::function<void(DiceGamePlay&)>& send) {
    const auto state = [&] {
      const DiceGamePlay& seat = m.seat(player);
      return std::tuple(m.TurnHolders(), m.referee().CalledLiar.value(), m.referee().LastCount.value(),
                        seat.BetCount.value(), seat.BetDice.value(), seat.DiceValues.value());
    };
    const auto before = state();
    send(m.own(player));
    m.Settle();
    EXPECT_EQ(m.TakeWarnings(), 1) << what;
    EXPECT_EQ(state(), before) << what;
  };
  const auto call = [](DiceGamePlay& seat) { seat.PlayLiarCMD(), seat.CallLier(); };
  expectDropped("a count of none", 1, [](auto& seat) { seat.SetServerBetCount(0); });
  expectDropped("a seventh face", 1, [](auto& seat) { seat.SetServerBetDice(7); });
  expectDropped("four dice", 1, [](auto& seat) { seat.SetServerDiceValues({1, 1, 1, 1}); });
  expectDropped("a blank die", 1, [](auto& seat) { seat.SetServerDiceValues({1, 1, 1, 1, 0}); });
  expectDropped("a call on no bid", 1, call);

  m.Place(1,
          {std::numeric_limits<int>::max(), 4});  // the server does not judge a count, and nobody speaks it
  expectDropped("passing the turn twice", 1, [](auto& seat) { seat.ResetTurn(), seat.GiveTurn(); });
  expectDropped("a call out of turn", 0, call);
  EXPECT_EQ(m.Selection(2).count, kBidCeiling);

  m.Call(2);
  expectDropped("a second call", 2, call);
  expectDropped("a bid during the reveal", 0, [](auto& seat) { seat.PlaceBet(); });
  expectDropped("a roll during the reveal", 1, [](auto& seat) { seat.SetServerDiceValues({4, 4, 4, 4, 4}); });
  expectDropped("a turn during the reveal", 2, [](auto& seat) { seat.GiveTurn(); });
  m.AwaitNextRound();
  EXPECT_EQ(m.stats(1).Health, 2);
  EXPECT_THAT(m.TurnHolders(), ElementsAre(1));
}

TEST(DiceTableTest, PlayGoesOnWhoeverLeaves) {
  const struct {
    std::string_view who;
    int leaver;
    double afterCall;
    int opener;
    int livesLost;
  } cases[] = {
      {"the bidder, before the call", 1, -1, 3, 0},  {"the bidder, during the reveal", 1, 3, 3, 0},
      {"the caller, during the reveal", 2, 3, 3, 0}, {"a bystander, during the reveal", 3, 3, 1, 1},
      {"the loser, bottle in hand", 1, 11.5, 2, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.who);
    DiceMatch m({.humans = 4});
    m.Open(1);
    m.Place(1, {9, 4});
    if (each.afterCall < 0) {
      m.Leave(each.leaver);
      m.Settle();
    }
    m.Call(2);
    if (each.afterCall >= 0) {
      m.StepSeconds(each.afterCall);
      m.Leave(each.leaver);
    }
    m.AwaitNextRound();
    EXPECT_THAT(m.TurnHolders(), ElementsAre(each.opener));
    EXPECT_FALSE(m.referee().Totaling->object().Child(0)->active()) << "the tally is put away";
    EXPECT_EQ(m.referee().MaxCount, 15);
    int lives = 0;
    for (const PlayerStats* seat : m.manager().Players()) {
      lives += seat->Health;
    }
    EXPECT_EQ(lives, 3 * PlayerStats::kFullHealth - each.livesLost);
  }
}

// The laugh of one call must not silence the next, even when the call ended with nobody to judge.
TEST(DiceTableTest, TheBidderLaughsAgainAfterACallThatSomeoneLeft) {
  for (const int leaver : {1, 2}) {
    SCOPED_TRACE(leaver == 1 ? "the bidder left" : "the caller left");
    DiceMatch m({.humans = 4});
    const auto laughOf = [&](int player) {
      return [&m, player] { return m.manager().audioSource->clip == m.seat(player).LaughSfx; };
    };
    m.Open(1);
    m.Place(1, {2, 4});
    m.Call(2);
    m.Await("the laugh", laughOf(1), 10);
    m.Leave(leaver);
    m.AwaitNextRound();
    for (const int each : {0, 3}) {
      m.own(each).SetServerDiceValues({4, 1, 1, 1, 1});
    }
    m.Place(3, {1, 4});
    m.Call(0);
    m.Await("the call's sound", [&] { return m.manager().audioSource->clip == m.seat(0).LiarEffect; });
    EXPECT_NO_THROW(m.Await("the next laugh", laughOf(3), 10));
  }
}

TEST(DiceTableTest, TheTurnOutlivesItsLeaversAndTheLastSeatCannotCallItself) {
  DiceMatch m({.humans = 4});
  m.Open(1);
  m.host().network().Disconnect(m.stats(2).owner());  // two in one frame, the next seat first
  m.host().network().Disconnect(m.stats(1).owner());
  m.Settle();
  ASSERT_THAT(m.TurnHolders(), ElementsAre(3));

  m.own(3).ResetTurn();  // and goes without passing it
  m.Settle();
  m.Leave(3);
  m.Await("one seat left", [&] { return m.manager().endgamechecked; });
  ASSERT_THAT(m.TurnHolders(), ElementsAre(0));

  m.stats(0).Health = 1;
  m.Place(0, {5, 3});
  m.StepSeconds(3);
  m.Press(0, {kLiarButton});
  m.Await(
      "the winner", [&] { return m.stats(0).Winner.value(); }, 15);
  EXPECT_THAT(m.host().errors, IsEmpty());
  m.Settle();
  EXPECT_TRUE(Shown(m.referee().LastDiceUI->object()) && Shown(PanelOf(m.referee().TurnNameText)))
      << "the match's end leaves the table's displays";
  const Object& liar = m.manager().diceModeXBtn->object();
  m.Await("the banner of experience", [&] { return m.manager().XPWin->active(); });
  ApplyPoses(m.host());
  EXPECT_TRUE(Shown(liar));
  EXPECT_TRUE(FrameOf(liar)->screenBounds().Intersection(FrameOf(*m.manager().XPWin)->screenBounds()).empty())
      << "the liar button makes way for the banner";
}

// At the end the standing bid and the turn's banner stay on the screen, and with the banner of experience
// they leave the winner's cheer in view: the raised hands and the hat.
TEST(DiceTableTest, TheBoxesOfTheScreenLeaveTheWinnersCheerInView) {
  DiceMatch m;
  m.Open(0);
  m.Place(0, {2, 4});
  for (int player = 1; player < kSeatCount; ++player) {
    m.stats(player).Health = 0;
  }
  m.Await(
      "the winner's view", [&] { return m.manager().Slots[m.SlotOf(0)]->Cameraa->active(); }, 30);
  ExpectTheWinnerClearOfTheScreensBoxes(m, 0);
  EXPECT_TRUE(Shown(m.referee().LastDiceUI->object()) && Shown(PanelOf(m.referee().TurnNameText)));
}

}  // namespace
}  // namespace quibbet
