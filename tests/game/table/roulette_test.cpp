/*
 * Plays the revolver game with four networked peers and compares what each of them sees. Helpers
 * take a seat number and, where it matters, the number of the peer in whose world that seat is
 * looked up. Several cases hand the gun to a seat and get its first pull, which goes at the
 * holder, out of the way before they try a shot at another. State set on the host reaches the
 * other peers only as the session steps, so the checks follow a settle or a wait.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/frontend/widgets/dialog_ui.h"
#include "game/tables/roulette/add_power.h"
#include "game/tables/roulette/body_splitter.h"
#include "support/player_input.h"
#include "support/roulette_match.h"

namespace quibbet {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kSeats[] = {0, 1, 2, 3};
constexpr bool kLoaded = true;
constexpr bool kEmpty = false;

class Roulette : public testing::Test, public support::RouletteMatch {
 protected:
  // The seat comes first and the viewer second: Body(2, 0) is seat 2's body in peer 0's world.
  BodySplitter& Body(int seat, int viewer) { return *Seat(seat, viewer).object().Get<BodySplitter>(); }
  std::vector<std::string> Shown(int viewer) { return support::ShownTexts(PeerAt(viewer)); }
  std::vector<AddPower*> FlyingParts(int viewer) { return PeerAt(viewer).world().FindAll<AddPower>(); }

  void SurviveFirstPull(int seat) {
    Pull(seat, kEmpty);
    session.StepSeconds(1);
  }

  /// Returns the next holder.
  int AwaitHandOver(int from) {
    // Waits for the old turn to end first; asking for the holder at once could still find the seat
    // that has just fired.
    EXPECT_TRUE(session.StepUntil([&] { return !Stats(from).HaveTurn; }));
    return AwaitHolder();
  }

  void ExpectHealthEverywhere(int seat, int health) {
    for (const int viewer : kSeats) {
      EXPECT_EQ(Stats(seat, viewer).Health, health) << "seat " << seat << " as seen from " << viewer;
      EXPECT_EQ(Stats(seat, viewer).Dead, health == 0);
    }
  }
};

// Whichever seat the spin chooses, the host and the slow link each have a part to play.
TEST_F(Roulette, FourPeersPlayToOneSurvivor) {
  // The names follow the order of turns around the table. Seen from a, d sits to the left, b to
  // the right and c opposite, and the later shots rely on this.
  const auto [a, b, c, d] = Spin();
  for (const int viewer : kSeats) {
    EXPECT_TRUE(Referee(viewer).Revolver->active());
    EXPECT_EQ(Referee(viewer).Revolver->Get<Animator>()->GetInteger("Player"), a + 1);
  }
  ASSERT_EQ(AwaitHolder(), a);
  EXPECT_FALSE(Referee(d).Revolver->active());
  EXPECT_EQ(std::ranges::count(Referee(d).Rounds, true), 1);

  // The first pull is at oneself whatever is pressed, and an empty one keeps the gun.
  Tap(a, Key::W);
  SurviveFirstPull(a);
  EXPECT_TRUE(Stats(a).HaveTurn);
  EXPECT_EQ(Seat(a, c).target, Targets::forward);

  // A covered shot costs one life, and everyone sees and hears it.
  SetKey(d, Key::Space, true);
  Tap(a, Key::A);
  Pull(a, kLoaded);
  ExpectHealthEverywhere(d, 2);
  for (const int viewer : kSeats) {
    EXPECT_TRUE(Seat(a, viewer).revolver->FireFx->active());
    EXPECT_TRUE(Seat(a, viewer).revolver->FireSource->isPlaying());
    EXPECT_TRUE(Seat(d, viewer).animator->GetBool("Covering"));
  }
  ASSERT_EQ(AwaitHandOver(a), b);
  EXPECT_FALSE(Seat(a, c).revolver->FireFx->active());

  // The second takes the hand.
  SurviveFirstPull(b);
  // No aim key is pressed here: b's shot goes forward, and d is the seat opposite b. It was at 2
  // lives and still covers, so it drops to 1.
  Pull(b, kLoaded);
  ExpectHealthEverywhere(d, 1);
  for (const int viewer : kSeats) {
    EXPECT_FALSE(Body(d, viewer).TwoHandSkin->active());
    EXPECT_TRUE(Body(d, viewer).OneHandSkin->active());
    EXPECT_EQ(FlyingParts(viewer).size(), 1U);
  }
  ASSERT_EQ(AwaitHandOver(b), c);
  EXPECT_EQ(Seat(d, a).animator->LayerWeight(2), 1);
  EXPECT_THAT(FlyingParts(a), IsEmpty());

  // A loaded first pull takes the holder's own head, and its view goes with it.
  Pull(c, kLoaded);
  ExpectHealthEverywhere(c, 0);
  for (const int viewer : kSeats) {
    EXPECT_FALSE(Body(c, viewer).HeadSkin->active());
    EXPECT_TRUE(Body(c, viewer).TwoHandSkin->active());
    EXPECT_EQ(Table(viewer).DeathAnim->active(), viewer == c);
    // Only the victim's camera hangs under the flying part; the other three keep a view of their
    // own.
    EXPECT_EQ(Camera::Main(PeerAt(viewer))->object().GetInParents<AddPower>() != nullptr, viewer == c);
  }
  ASSERT_EQ(AwaitHandOver(c), d);
  EXPECT_EQ(Referee().CurrentBullet, 1);

  // An uncovered shot kills outright, and the last life cannot cover.
  SurviveFirstPull(d);
  Pull(d, kLoaded);
  ExpectHealthEverywhere(b, 0);
  ASSERT_EQ(AwaitHandOver(d), a);
  // This seat had its first pull at itself in its earlier turn, so it can hit another at once, and
  // d is the only other seat still alive.
  Pull(a, kLoaded);
  ExpectHealthEverywhere(d, 0);

  ASSERT_TRUE(session.StepUntil([&] { return Stats(a, d).Winner.value(); }, 20));
  for (const int viewer : kSeats) {
    EXPECT_THAT(PeerAt(viewer).errors, IsEmpty());
    EXPECT_THAT(PeerAt(viewer).warnings, IsEmpty());
  }
}

TEST_F(Roulette, TheHostsFirstPullIsAtItselfThoughItSharesTheSeatWithTheServer) {
  HandGunTo(0);
  SurviveFirstPull(0);
  // Waits well past the pull, so that a turn passed on late would show as well.
  session.StepSeconds(4);
  EXPECT_TRUE(Stats(0).HaveTurn);
  EXPECT_TRUE(Seat(0, 3).SecondFire);
}

TEST_F(Roulette, APullNeedsHalfASecondsHoldAndWrapsTheHammer) {
  // The last chamber, so the next pull that counts must bring the index back to 0 and not on to 6.
  Referee().CurrentBullet = 5;
  HandGunTo(1);
  Hold(1, Key::MouseLeft, 0.4);
  session.StepSeconds(1);
  EXPECT_EQ(Referee().CurrentBullet, 5);

  SetKey(1, Key::MouseLeft, true);
  session.StepSeconds(0.6);
  // The key is still down here: the pull comes when the hold has lasted long enough, not on
  // release.
  EXPECT_TRUE(Seat(1, 2).revolver->audioSource->isPlaying());
  SetKey(1, Key::MouseLeft, false);
  Settle();
  EXPECT_EQ(Referee().CurrentBullet, 0);
}

TEST_F(Roulette, TheCountdownForcesOnePullAtOneselfAndOneAtAnother) {
  HandGunTo(2);
  Table().CountDown = 4;
  Settle();
  Hold(2, Key::MouseLeft, 0.6);
  EXPECT_TRUE(Seat(2).animator->GetBool("Hold"));
  // A hold of 0.6 seconds is enough for a pull in normal play, but with the countdown this low it
  // only starts the hold animation. Both pulls counted at the hand-over are therefore the forced
  // ones.
  EXPECT_EQ(Referee().CurrentBullet, 0);

  ASSERT_EQ(AwaitHandOver(2), 3);
  EXPECT_EQ(Referee().CurrentBullet, 2);
  EXPECT_THAT(PeerAt(0).warnings, IsEmpty());
}

TEST_F(Roulette, TheServerTakesNoPullOutOfTurnAndNoFalseAim) {
  HandGunTo(1);
  SetChamber(kLoaded);
  Seat(2, 2).TryFireCMD();
  Seat(1, 1).ReportStance(Targets{9}, false, false);
  Settle();
  EXPECT_EQ(Referee().CurrentBullet, 0);
  // One warning is for the pull by seat 2, which has no turn, and one for the aim of 9, which
  // names no direction. The loaded chamber is still unused for the next step.
  EXPECT_EQ(PeerAt(0).warnings.size(), 2U);

  // Forward from seat 1 is seat 3. The first pull hits the holder all the same, so seat 1 dies and
  // seat 3 keeps its 3 lives.
  Seat(1, 1).ReportStance(Targets::forward, false, false);
  Seat(1, 1).TryFireCMD();
  Settle();
  ExpectHealthEverywhere(1, 0);
  ExpectHealthEverywhere(3, 3);

  ASSERT_EQ(AwaitHolder(), 2);
  // With nothing loaded no pull can end the turn by a hit, so the turn's own limit is what is
  // measured. Seat 1's pull left the index at 1, and two of the four requests bring it to 3.
  Referee().Rounds = std::vector<bool>(kRouletteChambers, false);
  for (int pull = 0; pull < 4; ++pull) {
    Seat(2, 2).TryFireCMD();
  }
  Settle();
  EXPECT_EQ(Referee().CurrentBullet, 3) << "one pull at itself and one at another";
}

TEST_F(Roulette, TheGunPassesOnWhenItsHolderLeavesWhileDroppingIt) {
  HandGunTo(1);
  SurviveFirstPull(1);
  Pull(1, kEmpty);
  // Between the end of one turn and the start of the next no seat has HaveTurn. The old holder
  // leaves in that gap, and the gun must still reach seat 2.
  ASSERT_TRUE(session.StepUntil([&] { return !Stats(1).HaveTurn; }));
  PeerAt(1).network().StopClient();
  EXPECT_EQ(AwaitHolder(), 2);
}

TEST_F(Roulette, TheInfoHolderSeesTheChamberAndMayLieAboutItUntilTheGunPasses) {
  HandGunTo(1);
  SurviveFirstPull(1);
  SetChamber(kLoaded);
  Referee().SetInfo(Seat(2).owner(), Seat(2).object(), true);
  Settle();
  EXPECT_TRUE(Seat(2, 3).EyeIcon->active());
  EXPECT_TRUE(Seat(1, 3).GunIcon->active());
  EXPECT_TRUE(Seat(1, 2).RevolverText->active());
  EXPECT_EQ(Seat(1, 2).RevolverText->Get<Text>()->text(), "LOADED");
  EXPECT_FALSE(Seat(1, 3).RevolverText->active());
  EXPECT_THAT(Shown(1), Contains("LOADED OR EMPTY?"));
  EXPECT_FALSE(Table(3).dialogUI->parent->active());

  Tap(2, Key::Digit1);
  Tap(2, Key::Digit2);  // while it still speaks
  // The first key stands and the second is ignored. The chamber is loaded, so EMPTY is the lie.
  // Contains compares whole texts, so a prompt that merely includes the word LOADED would not
  // count.
  EXPECT_THAT(Shown(1), testing::AllOf(Contains("EMPTY"), Not(Contains("LOADED"))));

  Referee().LookToInfoPlayer();
  Settle();
  EXPECT_EQ(Seat(1).target, Targets::right);

  Pull(1, kEmpty);
  session.StepSeconds(2);
  for (const int viewer : kSeats) {
    EXPECT_FALSE(Seat(2, viewer).HasInfo);
    EXPECT_EQ(Seat(2, viewer).Claim->text(), "");
  }
}

TEST_F(Roulette, TheRefereeDoesNothingWithoutTheSeatsThatItNeeds) {
  HandGunTo(1);
  // With seats 0 and 2 out, seat 3 is the only one left besides the holder. Once it is dead too,
  // the search must end in null.
  Stats(0).Health = Stats(2).Health = 0;
  Settle();
  EXPECT_EQ(Referee().DeleteRight(), &Stats(3));
  Referee().LookToInfoPlayer();
  Stats(3).Dead = true;
  EXPECT_EQ(Referee().DeleteRight(), nullptr);

  for (const int seat : kSeats) {
    Seat(seat).object().Destroy();
  }
  Settle();
  Referee().RotateRevolver();
  Referee().ReloadAfterFire();
  Settle();
  EXPECT_FALSE(Referee().Revolver->active());
  EXPECT_EQ(std::ranges::count(Referee().Rounds, true), 0);
}

TEST_F(Roulette, AimingAtTheInfoHolderNeedsAHolderAndAnInfoHolder) {
  HandGunTo(1);
  SurviveFirstPull(1);
  Tap(1, Key::A);
  // An aim away from the holder's own seat is set up first, so that a reset to myself would be
  // noticed as well as a turn towards the info holder.
  ASSERT_EQ(Seat(1).target, Targets::left);
  const auto expectAimsUnchanged = [&](std::string_view what) {
    Settle();
    for (const int viewer : kSeats) {
      for (const int seat : kSeats) {
        EXPECT_EQ(Seat(seat, viewer).target, seat == 1 ? Targets::left : Targets::myself)
            << what << ": seat " << seat << " as seen from " << viewer;
      }
    }
    EXPECT_THAT(PeerAt(0).warnings, IsEmpty()) << what;
  };

  Referee().LookToInfoPlayer();
  expectAimsUnchanged("no info holder");

  Referee().SetInfo(Seat(2).owner(), Seat(2).object(), true);
  // Takes the turn away while seat 2 keeps its info, so this time only the holder is absent.
  Stats(1).HaveTurn = false;
  Settle();
  ASSERT_TRUE(Seat(2, 0).HasInfo);
  Referee().LookToInfoPlayer();
  expectAimsUnchanged("no holder");
}

TEST_F(Roulette, ALostHeadFliesUpAndComesDownOnTheFurniture) {
  Stats(2).Health = 0;
  session.StepSeconds(0.3);
  const Object& head = FlyingParts(0).at(0)->object();
  EXPECT_GT(head.worldPosition().y, 1.45f);
  session.StepSeconds(4);
  // The lower bound catches a head that falls through the floor, the upper one a head that hangs
  // in the air.
  EXPECT_THAT(head.worldPosition().y, testing::AllOf(testing::Gt(-0.05f), testing::Lt(1.1f)));
}

TEST_F(Roulette, ARagdollSlumpsInOnePieceAndStaysOnItsStool) {
  const Object& seat = Seat(1).object();
  const Object& pelvis = seat.Require("Base HumanPelvis");
  const Object& forearm = seat.Require("ForearmL");
  const Object& head = seat.Require("Head");
  const Vec3 stool = pelvis.worldPosition();
  const float upright = head.worldPosition().y;
  const float armLength = glm::length(forearm.localPosition());

  Body(1, 0).spawnragdoll();
  session.StepSeconds(4);
  ApplyPoses(PeerAt(0));
  EXPECT_FALSE(Seat(1).enabled());
  EXPECT_EQ(pelvis.worldPosition(), stool);
  EXPECT_LT(head.worldPosition().y, upright - 0.1f);
  // The forearm's local position is its offset from its parent bone, so an almost unchanged length
  // means that the arm has not come apart.
  EXPECT_NEAR(glm::length(forearm.localPosition()), armLength, 0.03f);
}

// The first argument is the seat that aims and the second its target: from 3, seat 0 is the next
// one round the table, hence right. Seat 7 is not wrapped to 3 but falls back to myself.
TEST(RouletteRules, DirectionsAreTheInverseOfTheSeatArithmetic) {
  EXPECT_EQ(DirectionTo(3, 0), Targets::right);
  EXPECT_EQ(DirectionTo(2, 0), Targets::forward);
  EXPECT_EQ(DirectionTo(1, 0), Targets::left);
  EXPECT_EQ(DirectionTo(0, 0), Targets::myself);
  EXPECT_EQ(DirectionTo(7, 0), Targets::myself);
}

}  // namespace
}  // namespace quibbet
