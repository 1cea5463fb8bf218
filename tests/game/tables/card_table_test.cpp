#include <regex>
#include <set>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout.h"
#include "game/frontend/progression/database_manager.h"
#include "game/table/char_controller.h"
#include "game/tables/card/dovav_game_play.h"
#include "match.h"
#include "spectator_views.h"
#include "support/player_input.h"

namespace quibbet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Whether the peer draws the mark over a seat that holds the turn.
bool DrawsTurnMarks(Engine& peer) {
  support::ShownTexts(peer);  // brings the screen up to date
  const Sprite arrow =
      peer.world().FindAll<DovavGamePlay>().front()->KartKafaSprite->Require("Arrow").Get<Image>()->sprite;
  return std::ranges::any_of(BuildDrawList(peer), [&arrow](const DrawItem& item) {
    const auto* image = std::get_if<ImageShape>(&item.shape);
    return image != nullptr && image->sprite == arrow;
  });
}

/// The names of the card table's controls that the peer shows.
std::vector<std::string> OfferedControls(Engine& peer) {
  const auto onCardHud = [](const Object* object) {
    while (object != nullptr && object->name() != "CardHud") {
      object = object->parent();
    }
    return object != nullptr;
  };
  std::vector<std::string> names;
  for (const TouchButton* button : peer.world().FindAll<TouchButton>()) {
    if (button->visible && button->object().activeInHierarchy() && onCardHud(&button->object())) {
      names.push_back(button->object().name());
    }
  }
  return names;
}

/// At a Queen's table the first two cards are true and the last three are lies.
constexpr Hand kHand = {kQueen, kJoker, kAce, kKing, kAce};

class CardMatch : public Match {
 public:
  explicit CardMatch(MatchSetUp setUp = {}) : Match(GameMode::QuibbetsDeck, setUp) {}

  DovavGamePlayManager& referee(int player = 0) { return *manager(player).DovavGame; }
  DovavGamePlay& seat(int player, int seenBy = 0) { return SeatOf<DovavGamePlay>(player, seenBy); }
  DovavGamePlay& own(int player) { return seat(player, player); }
  bool ClaimIsBy(int player) { return referee().LastBetPlayer.Get() == &seat(player); }

  /// Has the player lie, be called by the next and die of the pull, and waits until it watches as a
  /// spectator.
  void ShotAndSpectating(int player) {
    Open(player, /*chamber=*/0);
    Throw(player, 3);  // an Ace among them, which is a lie
    Call(player + 1);
    Await("the spectator view", [&] { return manager(player).SpectatorUI->active(); });
  }

  /// To the first turn, which is that player's: a Queen's table where all hold kHand, and have one bullet in
  /// the given chamber.
  void Open(int player, int chamber = 5) {
    manager().ActivePlayerSlot = SlotOf(player);
    Await("the deal", [&] { return referee().RoundCount == 1; });
    referee().RoundCard = kQueen;
    for (int each = 0; each < std::ssize(manager().Players()); ++each) {
      seat(each).DealHand(kHand);
      own(each).SetRevolverbulllet(chamber);
    }
    AwaitTurnOf(player);
  }

  /// On the player's turn, throws the first cards of the hand.
  void Throw(int player, int count) {
    AwaitTurnOf(player);
    for (int i = 0; i < count; ++i) {
      Press(player, {kSelectButton, kRightButton});
    }
    Press(player, {kPlayButton});
    StepSeconds(1.1);
  }

  void Call(int player) {
    AwaitTurnOf(player);
    Press(player, {kLiarButton});
  }

  void AwaitRound(int round) {
    Await("the round's first turn", [&] { return referee().RoundCount == round && !TurnHolders().empty(); });
  }
};

TEST(CardTableTest, TheOpeningAndTheDealKeepTheirSchedule) {
  CardMatch m;
  const auto dealt = [&](int slot) -> Condition {
    return [&m, slot] {
      return m.manager().GetTargetPlayer(slot, false)->object().Get<DovavGamePlay>()->HaveCards.value();
    };
  };
  m.ExpectSchedule({
      {"loading", 2.5, 1, [&] { return m.seat(0).animator->GetBool("Reload"); }},
      {"the round reset", 7.5, 0, [&] { return m.referee().RoundCount == 1; }},
      {"the first hand", 23.5, 1, dealt(0)},
      {"the last hand", 27.4, 1, dealt(3)},
      {"the first turn", 27.7, 0, [&] { return m.manager().AnyoneHasTurn(); }},
  });
  EXPECT_EQ(m.referee().cardListInOtherPlayers.size(), 15U) << "the bots discount the human's hand alone";
}

TEST(CardTableTest, AThrowAndAFatalCallKeepTheirSchedules) {
  CardMatch m({.humans = 3});
  m.Open(0, /*chamber=*/0);
  m.Press(0, {kSelectButton, kLeftButton, kSelectButton, kPlayButton});
  m.ExpectSchedule({
      {"the claim", 0, 1, [&] { return m.ClaimIsBy(0); }},
      {"the cards leave the hand", 0.4, 2, [&] { return m.seat(0).CountCardsInHand() == 3; }},
      {"the turn passes", 1, 1, [&] { return m.TurnHolders() == std::vector{1}; }},
      {"the pile grows", 1.5, 1, [&] { return m.referee().CardsOnTable == 2; }},
      {"the record", 2.4, 2, [&] { return m.referee().LastbidCount->text() == "2 x QUEENS"; }},
  });
  EXPECT_THAT(support::ShownTexts(m.PeerOf(2)), Contains("<b>Bartholo")) << "a name is cut, and is no markup";

  m.Call(1);
  m.Await("the call", [&] { return m.referee().roundClosed(); });
  m.ExpectSchedule({
      {"the caller's turn ends", 0.25, 0, [&] { return m.TurnHolders().empty(); }},
      {"the reveal", 2, 1, [&] { return m.referee().DovavCards->GetBool("Show"); }},
      {"the verdict", 7, 0, [&] { return m.manager().ActivePlayerSlot == m.SlotOf(0); }},
      {"the death", 14, 2, [&] { return m.stats(0).Dead.value(); }},
      {"the death screen", 14.3, 1, [&] { return m.manager().DeathAnim->active(); }},
      {"the next round", 17, 0, [&] { return m.referee().RoundCount == 2; }},
      {"the spectator view", 23, 2, [&] { return m.manager().SpectatorUI->active(); }},
      {"its first turn", 25.6, 2, [&] { return m.referee().RoundCount == 2 && m.stats(1).HaveTurn; }},
  });
  DovavGamePlayManager& seen = m.referee(2);
  EXPECT_EQ(seen.OpenCards[0]->renderer->materials().front(), seen.green);
  EXPECT_EQ(seen.OpenCards[1]->renderer->materials().front(), seen.red);
  EXPECT_FALSE(seen.OpenCards[2]->shown() || m.seat(0, 2).HaveCards);
  EXPECT_FALSE(m.seat(0, 2).revolver->Gun->active()) << "the dead put the gun away on every peer";

  const auto& cameras = m.manager().SpectatorCameraParrent->children();
  m.Press(0, {kPreviousCameraButton, kNextCameraButton});
  EXPECT_TRUE(cameras[1]->active() && !cameras[0]->active());
  m.Press(0, {kNextCameraButton, kNextCameraButton, kNextCameraButton});
  EXPECT_TRUE(cameras[0]->active() && !cameras[3]->active());

  const DatabaseManager& career = *m.host().Get<DatabaseManager>();
  m.Leave(0);
  EXPECT_EQ(career.Loses, 1) << "leaving adds no second loss";
}

TEST(CardTableTest, ASurvivedThirdPullKeepsItsSchedule) {
  CardMatch m({.humans = 2});
  m.Open(0);
  m.own(1).SetCurrentrevoler(2);
  m.Throw(0, 1);  // a Queen at a Queen's table, so the caller loses
  m.Call(1);
  m.Await("the revolver", [&] { return m.own(1).animator->GetBool("Roulet"); });
  const DovavGamePlay& heard = m.seat(1);
  const auto says = [&heard](const std::vector<AudioClipRef>& lines) -> Condition {
    return [&heard, &lines] {
      return heard.voicesource->isPlaying() &&
             std::ranges::find(lines, heard.voicesource->clip) != lines.end();
    };
  };
  bool paused = false;
  m.ExpectSchedule({
      {"the music gives way", 0, 1, [&] { return paused = m.manager().MusicSfx->paused(); }},
      {"the line before the shot", 4, 1, says(heard.BeforeFire)},
      {"the pull", 7, 0,
       [&] { return m.own(1).currentrevoler == 3 && !m.own(1).animator->GetBool("Roulet"); }},
      {"the own revolver's display", 7.3, 1,
       [&] { return m.referee(1).revolverUIanimator->GetInteger("Revolver") == 3; }},
      {"the line of relief", 8.3, 1, says(heard.AfterEmpty)},
      {"the music again", 10, 1, [&] { return paused && !m.manager().MusicSfx->paused(); }},
  });
  EXPECT_EQ(m.seat(1).RoundText->text(), "(3|6)");
  EXPECT_FALSE(m.stats(1).Dead);
}

// Over a slow link the server's word of the death comes after the outcome is shown, so the owner goes by its
// own pull.
TEST(CardTableTest, AFatalPullShowsTheDeathScreenBeforeTheServerHasHeardOfIt) {
  CardMatch m({.humans = 3, .link = {.delay = 0.4}});
  m.Open(2, /*chamber=*/0);
  m.Throw(2, 3);  // an Ace among them, which is a lie
  m.Call(0);
  const Manager& own = m.manager(2);
  m.Await(
      "the death screen", [&] { return own.DeathAnim->active(); }, 20);
  EXPECT_FALSE(m.stats(2, 2).Dead) << "the server's word is still on its way";
  EXPECT_FALSE(m.own(2).voicesource->isPlaying());
  m.StepSeconds(2);
  EXPECT_TRUE(m.stats(2, 2).Dead && own.DeathAnim->active());
  EXPECT_NE(m.own(2).voicesource->clip, m.own(2).AfterEmpty.front()) << "no line of relief";
}

// The controller waits out the last-bullet cue, so the music comes back though the shooter has gone.
TEST(CardTableTest, TheMusicComesBackThoughTheShooterLeavesDuringTheCue) {
  CardMatch m({.humans = 3});
  m.Open(0);
  m.own(1).SetCurrentrevoler(2);
  m.Throw(0, 1);
  m.Call(1);
  m.Await(
      "the cue", [&] { return m.manager().MusicSfx->paused(); }, 20);
  m.Leave(1);
  m.StepSeconds(9.5);
  EXPECT_TRUE(m.manager().MusicSfx->paused());
  m.StepSeconds(0.6);
  EXPECT_FALSE(m.manager().MusicSfx->paused());
}

TEST(CardTableTest, ASurvivedPullCountsOnFromAnyNumberThatAPeerWrote) {
  CardMatch m({.humans = 2});
  m.Open(0);
  m.own(1).SetCurrentrevoler(std::numeric_limits<int>::max());
  m.Throw(0, 1);
  m.Call(1);
  m.Await("the revolver", [&] { return m.own(1).animator->GetBool("Roulet"); });
  m.Await("the pull", [&] { return !m.own(1).animator->GetBool("Roulet"); });
  m.Settle();
  EXPECT_EQ(m.own(1).currentrevoler, std::numeric_limits<int>::max()) << "the count stops at the largest";
  EXPECT_FALSE(m.stats(1).Dead);
}

TEST(CardTableTest, AClaimOfThreeDrawsARemarkFromTheNextSeatHeardByAll) {
  CardMatch m({.humans = 3});
  m.Open(0);
  const auto remarking = [&](int player, int seenBy) {
    const DovavGamePlay& seat = m.seat(player, seenBy);
    return seat.voicesource->isPlaying() &&
           std::ranges::find(seat.ThreeCards, seat.voicesource->clip) != seat.ThreeCards.end();
  };
  m.Press(0, {kSelectButton, kRightButton, kSelectButton, kRightButton, kSelectButton, kPlayButton});
  m.AwaitTurnOf(1);
  m.ExpectSchedule({{"the remark", 2, 1, [&] { return remarking(1, 2); }}});
  EXPECT_TRUE(remarking(1, 0));

  m.Throw(1, 2);
  for (int frame = 0; frame < 180; ++frame, m.Step()) {
    ASSERT_FALSE(remarking(2, 0)) << "a claim of two makes none";
  }
}

TEST(CardTableTest, TheTableCardPanelShowsTheFirstClaimOfARoundInPlaceOfItsAbsence) {
  CardMatch m;
  m.Open(0);
  support::ShownTexts(m.host());  // the player sees the table before throwing, as a screen would draw it
  m.Press(0, {kSelectButton, kPlayButton});
  // The seats record the claim in a timed step, after the referee's step of that frame has looked.
  m.Await(
      "the record", [&] { return !m.referee().LastbidCount->text().empty(); }, 5);
  const std::vector<std::string> shown = support::ShownTexts(m.host());
  EXPECT_THAT(shown, Contains("QUEEN'S TABLE"));
  EXPECT_THAT(shown, Not(Contains("No claim yet")));
}

// The record trails each claim by a moment; the panel goes on showing what it showed until the record comes.
TEST(CardTableTest, TheTableCardPanelKeepsItsLastWordUntilTheClaimIsRecorded) {
  CardMatch m;
  m.Open(0);
  m.referee().cardListInOtherPlayers.clear();  // on these odds no bot wants to call
  const DovavGamePlayManager& referee = m.referee();
  const auto unrecorded = [&] {
    return referee.LastbidName2->text() != referee.LastBidName1->text() ||
           referee.LastbidCount2->text() != referee.LastbidCount->text();
  };
  const auto shownWhileUnrecorded = [&] {
    m.Step(30);
    EXPECT_TRUE(unrecorded());
    return support::ShownTexts(m.host());
  };

  support::ShownTexts(m.host());  // the player sees the table before throwing, as a screen would draw it
  m.Press(0, {kSelectButton, kPlayButton});
  m.Await("the claim", unrecorded, 1);
  EXPECT_THAT(shownWhileUnrecorded(), Contains("No claim yet"));

  m.Await("the bot's claim", [&] { return !referee.LastbidCount->text().empty() && unrecorded(); });
  const std::string recorded = referee.LastBidName1->text();
  ASSERT_NE(recorded, referee.LastbidName2->text());
  const std::vector<std::string> shown = shownWhileUnrecorded();
  EXPECT_THAT(shown, testing::AllOf(Contains(recorded), Contains(referee.LastbidCount->text())));
  EXPECT_THAT(shown, Not(Contains("No claim yet")));
}

// A call closes the round. A death then hands on a turn that cannot be used: the turn's marks show who holds
// it, but no control is offered that could do nothing. The dead are offered none.
TEST(CardTableTest, TheTurnsMarksFollowTheTurnAndTheControlsGoWhileTheyCanDoNothing) {
  CardMatch m({.humans = 3});
  m.Open(0, /*chamber=*/0);
  m.Throw(0, 1);  // a Queen at a Queen's table, so the caller loses
  m.AwaitTurnOf(1);
  m.Step();
  for (const int viewer : {1, 2}) {
    EXPECT_EQ(m.referee(viewer).SlotOkAnimator->GetInteger("Slot"), m.SlotOf(1))
        << "the pointer on " << viewer;
  }
  EXPECT_THAT(OfferedControls(m.PeerOf(1)), IsSupersetOf({"LiarButton", "ThrowButton"}));
  EXPECT_THAT(OfferedControls(m.PeerOf(2)), IsSupersetOf({"LiarButton", "LookButton"}));
  m.Press(1, {kLiarButton});
  m.Step();
  EXPECT_THAT(OfferedControls(m.PeerOf(1)), Not(Contains("LiarButton"))) << "during the call";

  m.Await("the death", [&] { return m.stats(1, 2).Dead.value() && m.stats(2, 2).HaveTurn.value(); });
  ASSERT_TRUE(m.referee(2).roundClosed());
  m.Step();
  EXPECT_TRUE(DrawsTurnMarks(m.PeerOf(0)));
  EXPECT_FALSE(DrawsTurnMarks(m.PeerOf(2))) << "the player's own seat has none";
  EXPECT_THAT(support::ShownTexts(m.PeerOf(2)), Contains(WholeSeconds(m.manager(2).CountDown)))
      << "the countdown of the turn";
  EXPECT_FALSE(PanelOf(m.manager(0).CountDownText).active());
  for (const int player : {0, 2}) {
    EXPECT_THAT(OfferedControls(m.PeerOf(player)), IsEmpty()) << "in the closed round, for " << player;
  }

  m.AwaitRound(2);
  m.Throw(2, 1);
  EXPECT_THAT(OfferedControls(m.PeerOf(0)), Contains("LiarButton"));
  EXPECT_THAT(OfferedControls(m.PeerOf(1)), IsEmpty()) << "for the dead";
}

TEST(CardTableTest, ThreeCardsCanBeChosenAndTheTimeOutThrowsForAPlayerWhoDoesNot) {
  CardMatch m({.humans = 2});
  m.Open(0);
  m.Press(0, {kPlayButton, kLiarButton});  // nothing is selected, and nothing is claimed
  m.Press(0, {kLeftButton, kSelectButton, kRightButton, kSelectButton, kRightButton, kSelectButton});
  m.Press(0, {kRightButton, kSelectButton});  // a fourth
  m.Press(0, {kPauseButton, kPlayButton});
  m.Settle();
  ASSERT_FALSE(m.referee().LastBetPlayer);

  m.Await("the time-out behind the pause menu", [&] { return m.manager().CountDown < 1; });
  m.ExpectSchedule({{"the forced throw", 0, 1, [&] { return m.ClaimIsBy(0); }}});
  EXPECT_THAT(m.referee().LastRound.value(), ElementsAre(kQueen, kJoker, kAce));
  m.Press(0, {kPauseButton});

  m.Await("the guest's time-out", [&] { return m.ClaimIsBy(1); });
  EXPECT_THAT(m.referee().LastRound.value(), ElementsAre(kQueen));

  m.AwaitTurnOf(0);
  m.Press(0, {kRightButton, kSelectButton, kPlayButton});  // from the last card left, round past the gaps
  m.Settle();
  EXPECT_THAT(m.referee().LastRound.value(), ElementsAre(kAce));
  EXPECT_EQ(m.TakeWarnings(), 0);
}

TEST(CardTableTest, OnlyTheOwnerSeesItsHandPlainlyAndTheRimFollowsTheCursor) {
  CardMatch m({.humans = 2});
  m.Open(0);
  m.Press(0, {kSelectButton, kRightButton});
  m.Step();  // the cursor's card takes its layer in the frame after the key
  const DovavGamePlay& own = m.seat(0, 0);
  EXPECT_EQ(own.Cards[0]->renderer->material(), own.Cards[0]->parlak);
  EXPECT_EQ(own.Cards[1]->renderer->material(), own.Cards[1]->normal);
  EXPECT_TRUE(own.Cards[1]->highlightEffect->highlighted && !own.Cards[0]->highlightEffect->highlighted);

  const DovavGamePlay& seen = m.seat(0, 1);
  for (const Handle<Card>& card : seen.Cards) {
    EXPECT_EQ(card->renderer->material(), m.manager(1).normalblurlu) << "the choice does not travel";
  }
}

// The hand holds the fan by its left end: the cards that are left stay there, not closed up to the middle.
TEST(CardTableTest, TheCardsThatAreLeftStayInTheHoldingHand) {
  CardMatch m;
  const DovavGamePlay& own = m.seat(0);
  const Object& hand = own.object().Require("HandL");
  const auto nearestCard = [&] {
    for (int frame = 0; frame < 90; ++frame) {  // the fan closes up over a few frames
      m.Step();
      ApplyPoses(m.host());
    }
    float nearest = 1;
    for (const Handle<Card>& card : own.Cards) {
      if (card->shown()) {
        nearest =
            std::min(nearest, glm::distance(card->object().parent()->worldPosition(), hand.worldPosition()));
      }
    }
    return nearest;
  };
  m.Open(0);
  const float whole = nearestCard();
  m.Throw(0, 3);
  EXPECT_NEAR(nearestCard(), whole, 0.01f);
}

TEST(CardTableTest, APlayedOutHandIsSafeUnlessOnlyOneOpponentIsLeftToCallIt) {
  CardMatch m({.humans = 3});
  m.Open(1);
  // Seats 1 and 2 are thrown on with one card left, and play on.
  for (const auto& [player, count] : {std::pair{1, 3}, {2, 3}, {0, 1}, {1, 1}, {2, 1}, {0, 1}}) {
    m.Throw(player, count);
  }
  m.AwaitTurnOf(1);
  m.own(1).ThrowCardsCmd({kQueen, kQueen, kQueen});
  m.Settle();
  EXPECT_EQ(m.TakeWarnings(), 1) << "a claim of three from a hand of one";
  EXPECT_FALSE(m.stats(2).Fnished);
  m.Throw(1, 1);
  m.StepSeconds(3);
  EXPECT_FALSE(m.referee().roundClosed() || m.stats(1).Fnished || m.own(1).HaveCards);

  m.Press(2, {kSelectButton, kPlayButton});
  m.AwaitTurnOf(0);
  EXPECT_TRUE(m.stats(1).Fnished);
  m.Press(0, {kSelectButton, kPlayButton});  // too late: the call is pending
  m.ExpectSchedule({{"the automatic call", 1, -2, [&] { return m.referee().roundClosed(); }}});
  EXPECT_TRUE(m.ClaimIsBy(2));
  EXPECT_THAT(m.manager(1).InfoText->text(), testing::StartsWith("Two players left?"));

  m.AwaitRound(2);
  EXPECT_THAT(m.TurnHolders(), ElementsAre(2)) << "the loser who survives opens";
  EXPECT_EQ(m.seat(2, 1).RoundText->text(), "(1|6)");
  EXPECT_FALSE(m.stats(1).Fnished);
}

TEST(CardTableTest, TheTurnThatADeathPassesOnCannotBeUsed) {
  CardMatch m({.humans = 3});
  m.Open(0, /*chamber=*/0);
  m.Throw(0, 1);
  m.Call(1);
  m.AwaitTurnOf(2);
  m.Press(2, {kSelectButton, kPlayButton});
  m.Settle();
  EXPECT_EQ(m.TakeWarnings(), 0) << "the owner sends nothing";
  m.own(2).ThrowCardsCmd({kQueen});
  m.Settle();
  EXPECT_EQ(m.TakeWarnings(), 1) << "and the server takes nothing";
  EXPECT_FALSE(m.referee().LastBetPlayer);
}

TEST(CardTableTest, ABotThatLostItsTurnWhileWaitingToCallDoesNotCallOnNoClaim) {
  CardMatch m;
  m.Open(0);
  // With two in the deal, the human's last cards bring the automatic call. Every unseen card being a match
  // makes the bot want to call as well.
  m.stats(2).Fnished = m.stats(3).Fnished = true;
  m.referee().cardListInOtherPlayers.assign(10, kQueen);
  for (const int card : {2, 3, 4}) {
    m.own(0).TurnoffCard(card);
  }
  m.Throw(0, 2);
  m.AwaitRound(2);
  ASSERT_THAT(m.TurnHolders(), ElementsAre(1));
  m.Await(
      "the bot's throw", [&] { return m.ClaimIsBy(1); }, 6);
  EXPECT_EQ(m.TakeWarnings(), 0);
}

TEST(CardTableTest, ABotsWaitingThrowIsHeldBackWhileTheAutomaticCallIsPending) {
  const auto open = [](CardMatch& m) {
    m.Open(0);
    m.referee().cardListInOtherPlayers.clear();  // on these odds no bot wants to call
    m.Throw(0, 1);
  };
  // A match on the same seed draws the same wait: the first finds the frame of the bot's throw, and in the
  // second the automatic call comes due half a second before it.
  int wait = 0;
  {
    CardMatch m;
    open(m);
    for (; !m.ClaimIsBy(1); ++wait) {
      ASSERT_LT(wait, 600) << "the bot never threw";
      m.Step();
    }
  }
  constexpr int kHalfASecond = 30;
  ASSERT_GT(wait, kHalfASecond);
  CardMatch m;
  open(m);
  m.Step(wait - kHalfASecond);
  ASSERT_TRUE(m.ClaimIsBy(0));
  // Two left in the deal, and the claimant's hand is empty.
  m.stats(2).Fnished = m.stats(3).Fnished = true;
  for (int card = 1; card < kHandSize; ++card) {
    m.own(0).TurnoffCard(card);
  }
  m.StepSeconds(1.5);
  EXPECT_TRUE(m.referee().roundClosed());
  EXPECT_TRUE(m.ClaimIsBy(0));
  EXPECT_EQ(m.own(1).CountCardsInHand(), kHandSize) << "the bot threw while the call was pending";
  EXPECT_EQ(m.TakeWarnings(), 0);
}

// A bot's head move blends in over a quarter of the length of the move that it cuts short.
TEST(CardTableTest, ABotsHeadMovesBlendOverAQuarterOfTheMoveTheyLeave) {
  CardMatch m;
  m.ExpectHeadBlends(1, [](float lengthLeft) { return lengthLeft / 4; });
}

TEST(CardTableTest, TheServerDropsWhatNoFairOwnerSends) {
  CardMatch m({.humans = 3});
  m.Open(1);
  const auto expectDropped = [&](std::string_view what, int player,
                                 const std::function<void(DovavGamePlay&)>& send) {
    const std::vector<int> holders = m.TurnHolders();
    const std::vector<int> claim = m.referee().LastRound;
    send(m.own(player));
    m.StepSeconds(1.5);
    EXPECT_EQ(m.TakeWarnings(), 1) << what;
    EXPECT_EQ(m.TurnHolders(), holders) << what;
    EXPECT_EQ(m.referee().LastRound.value(), claim) << what;
    EXPECT_FALSE(m.referee().roundClosed()) << what;
  };
  const auto call = [](DovavGamePlay& seat) { seat.PlayLiarCMD(), seat.CallLiar(); };
  expectDropped("no cards", 1, [](auto& seat) { seat.ThrowCardsCmd({}); });
  expectDropped("four cards", 1, [](auto& seat) { seat.ThrowCardsCmd({1, 1, 1, 1}); });
  expectDropped("an unknown card", 1, [](auto& seat) { seat.ThrowCardsCmd({5}); });
  expectDropped("a sixth card", 1, [](auto& seat) { seat.TurnoffCard(kHandSize); });
  expectDropped("a negative card", 1, [](auto& seat) { seat.TurnoffCard(-1); });
  expectDropped("a call on no claim", 1, call);
  expectDropped("a throw out of turn", 2, [](auto& seat) { seat.ThrowCardsCmd({kQueen}); });
  expectDropped("passing another's turn", 2, [](auto& seat) { seat.GiveTurn(); });
  expectDropped("a loser's banner", 2, [](auto& seat) { seat.ShowXPCMD(-1, "Me"); });

  m.own(1).ThrowCardsCmd({kQueen});
  m.own(1).ThrowCardsCmd({kAce, kAce});
  m.AwaitTurnOf(2);
  EXPECT_EQ(m.TakeWarnings(), 1) << "two throws in one turn";
  expectDropped("a call out of turn", 1, call);

  m.own(2).PlayLiarCMD();
  m.StepSeconds(1);
  EXPECT_THAT(m.TurnHolders(), ElementsAre(2)) << "half a call must not leave the table without a turn";
}

TEST(CardTableTest, AClientDropsIndicesThatNameNothing) {
  CardMatch m({.humans = 2});
  m.Open(0);
  m.seat(0).ThrowCardSfx(4);
  m.seat(0).TurnoffCardRPC(5);
  m.seat(0).RandomCards(1, 2, 3, 4, 0);
  m.seat(0).playrpcses(-1);
  m.seat(0).playrpcafterempty(99);
  m.seat(0).playthreecardsVoiceRPC(99);
  m.seat(0).PlayRandomVoiceRpc(99);
  m.referee().PlayResetAnim(4);
  m.referee().ChangeRoundCardMesh(kJoker);
  m.manager().SetText(4, "Nobody");
  m.StepSeconds(5);
  EXPECT_EQ(m.PeerOf(1).warnings.size(), 10U);
}

TEST(CardTableTest, PlayGoesOnWhoeverLeaves) {
  {
    SCOPED_TRACE("the claimant, then the seat whose turn it is");
    CardMatch m({.humans = 4});
    m.Open(1);
    m.Throw(1, 1);
    m.Leave(1);
    m.Settle();
    m.Call(2);
    m.Settle();
    EXPECT_FALSE(m.referee().roundClosed());
    m.Leave(2);
    m.Throw(3, 1);
    EXPECT_THAT(m.TurnHolders(), ElementsAre(0));
  }
  {
    SCOPED_TRACE("the next seat, in the very frame in which the turn passes");
    CardMatch m({.humans = 3});
    m.Open(0);
    m.Press(0, {kSelectButton, kPlayButton});
    m.StepSeconds(1);
    const Connection leaver = m.stats(1).owner();
    m.host().On(Phase::Receive, [&] { NetworkManager::Instance()->Disconnect(leaver); });
    m.Settle();
    EXPECT_THAT(m.TurnHolders(), ElementsAre(2));
  }
  {
    SCOPED_TRACE("the liar during the reveal, then the loser with the revolver");
    CardMatch m({.humans = 4});
    m.Open(1);
    m.Throw(1, 3);
    m.Call(2);
    m.StepSeconds(3);
    m.Leave(1);
    m.AwaitRound(2);
    EXPECT_EQ(m.seat(2).currentrevoler, 0);
    m.seat(2).DealHand({kJoker, kJoker, kAce, kAce, kAce});
    m.Settle();
    m.Throw(2, 1);
    m.Call(3);
    m.StepSeconds(9);
    m.Leave(3);
    m.AwaitRound(3);
    EXPECT_THAT(m.TurnHolders(), ElementsAre(0));
  }
  {
    SCOPED_TRACE("the last opponent in the deal");
    CardMatch m({.humans = 3});
    m.Open(1);
    m.stats(2).Fnished = true;
    m.Leave(1);
    m.AwaitRound(2);
  }
}

TEST(CardTableTest, ADeathThatIsReportedAfterTheNextDealLeavesOneTurn) {
  for (const double silence : {8, 20}) {  // until the table-card show, and until the dead seat has the turn
    CardMatch m({.humans = 3});
    m.Open(0);
    m.Throw(0, 1);
    m.Call(1);
    m.StepSeconds(10 + silence);
    m.own(1).CommandBeDead();
    m.AwaitTurnOf(2);
    EXPECT_TRUE(m.own(2).HaveCards) << "no turn before the cards";
    m.StepSeconds(10);
    EXPECT_THAT(m.TurnHolders(), ElementsAre(2)) << silence;
  }
}

// Once the match is over, the winner keeps the cards that are left in hand, lays them on the table as well,
// and cannot be killed.
TEST(CardTableTest, AWinnerKeepsTheHandInViewAndOutlivesALateDeath) {
  CardMatch m({.humans = 2});
  m.Open(0);
  m.Throw(0, 3);
  m.Leave(1);
  m.Await("the end", [&] { return m.manager().GameEnd.value() && m.stats(0).Winner.value(); });
  m.Step();
  ApplyPoses(m.host());
  const DovavGamePlay& winner = m.seat(0);
  EXPECT_TRUE(winner.CardsParent->active());
  EXPECT_EQ(winner.CardsParent->localScale(), Vec3(1));
  EXPECT_EQ(
      std::ranges::count_if(winner.CardsMasa, [](const Handle<Object>& card) { return card->active(); }), 2);

  m.own(0).CommandBeDead();
  m.Settle();
  EXPECT_FALSE(m.stats(0).Dead || m.manager().DeathAnim->active());
}

// A dead seat's revolver leaves the view on every peer in the frame in which the death arrives, and none is
// left in its hand; how often it pulled stays in view beside its skull, for a bot on every peer, and for a
// human on every peer but its own.
TEST(CardTableTest, ADeadSeatKeepsItsRevolverCountInViewAndNoRevolver) {
  struct Case {
    int humans;
    int dead;
  };
  for (const Case& c : {Case{.humans = 1, .dead = 2}, Case{.humans = 2, .dead = 1}}) {
    SCOPED_TRACE(c.humans);
    CardMatch m({.humans = c.humans});
    m.Step();
    std::set<const Mesh*> revolver;
    for (const Model::Node& node : m.host().assets().Load<Model>("models/props/revolver.glb")->nodes()) {
      revolver.insert(node.mesh.get());
    }
    const auto revolverShown = [&](int player, int peer) {
      return std::ranges::any_of(m.seat(player, peer).object().GetInTree<MeshRenderer>(), [&](auto* part) {
        return part->object().activeInHierarchy() && revolver.contains(part->mesh().get());
      });
    };
    const auto countShown = [&](int player, int peer) {
      support::ShownTexts(m.PeerOf(peer));  // brings the screen up to date
      const Text& count = *m.seat(player, peer).RoundText;
      bool shown = count.text() == "(0|6)";
      for (const Object* at = &count.object(); at != nullptr; at = at->parent()) {
        shown = shown && at->active() && !IsHidden(*at);
      }
      return shown;
    };
    const auto ownsTheSeat = [&](int peer) { return c.humans > 1 && peer == c.dead; };
    for (int peer = 0; peer < c.humans; ++peer) {
      EXPECT_TRUE(revolverShown(c.dead, peer));
      EXPECT_EQ(countShown(c.dead, peer), !ownsTheSeat(peer)) << "peer " << peer;
    }

    m.stats(c.dead).Dead = true;
    m.Step();
    for (int peer = 0; peer < c.humans; ++peer) {
      m.Await(
          "the death", [&] { return m.stats(c.dead, peer).Dead.value(); }, 1);
      EXPECT_FALSE(revolverShown(c.dead, peer)) << "peer " << peer;
    }
    m.StepSeconds(4);  // the dead seat has fallen onto the table
    for (int peer = 0; peer < c.humans; ++peer) {
      EXPECT_FALSE(revolverShown(c.dead, peer));
      EXPECT_TRUE(revolverShown(0, peer) || c.dead == 0) << "the living keep theirs";
      EXPECT_EQ(countShown(c.dead, peer), !ownsTheSeat(peer)) << "peer " << peer;
    }
    const Object& tag = *m.seat(c.dead).RoundText->object().parent();
    const auto bounds = [](const Object& object) { return FrameOf(object).value().screenBounds(); };
    EXPECT_TRUE(bounds(tag).Intersection(bounds(tag.parent()->Require("Out"))).empty())
        << "the skull beside it";
  }
}

TEST(CardTableTest, AMatchWonWithTheRevolverInHandIsAWinAndNoLoss) {
  CardMatch m({.humans = 2});
  m.Open(0, /*chamber=*/0);
  m.Throw(0, 3);
  m.Call(1);
  m.StepSeconds(7.5);
  m.Leave(1);
  m.Await("one seat left", [&] { return m.manager().endgamechecked; });
  m.ExpectSchedule({
      {"the end", 5, 0, [&] { return m.manager().GameEnd.value(); }},
      {"the winner's camera", 5, 1, [&] { return m.manager().Slots[m.SlotOf(0)]->Cameraa->active(); }},
      {"the banner", 7, 3, [&] { return m.manager().XPWin->active(); }},
  });
  EXPECT_TRUE(m.manager().WinnerMusic->isPlaying() && !m.manager().Music->isPlaying());
  // The pull came after the end, and the winner lives through it.
  EXPECT_EQ(m.own(0).currentrevoler, 1);
  EXPECT_FALSE(m.stats(0).Dead || m.own(0).animator->GetBool("Dead"));
  EXPECT_FALSE(m.manager().DeathAnim->active()) << "the winner sees the death screen";
  m.own(0).CommandBeDead();  // as an owner would that learnt of the end only after its pull
  m.Settle();
  EXPECT_FALSE(m.stats(0).Dead) << "a death reported after the end";
  m.AwaitLobby();
  const DatabaseManager& career = *m.host().Get<DatabaseManager>();
  EXPECT_THAT((std::array{career.Deck, career.Wins, career.xp, career.Loses}), ElementsAre(1, 1, 50, 0));
  EXPECT_THAT(m.host().warnings, IsEmpty());
}

// The own head, hidden from the seat's view, comes back a second after the spectator's view begins. That view
// shows from its first frame, with nothing over it, and keeps the own seat's neck out of the picture until
// the head is back; then it comes out to the whole table, the own puppet and its head with it.
TEST(CardTableTest, TheSpectatorSeesAtOnceButNeverTheOwnPuppetWithoutItsHead) {
  CardMatch m({.humans = kSeatCount});
  m.ShotAndSpectating(0);
  Engine& peer = m.PeerOf(0);
  const std::vector<Object*>& views = m.manager().SpectatorCameraParrent->children();
  ASSERT_TRUE(m.manager().SpectatorCameraParrent->active());
  const CharController& own = m.SeatOf<CharController>(0);
  int headlessFrames = 0;
  int framesWithTheHead = 0;
  for (int frame = 0; frame < 240; ++frame) {
    ASSERT_FALSE(WindowIsBlack(peer)) << "frame " << frame;
    ApplyPoses(peer);
    if (!HeadIsDrawn(own)) {
      // Whichever camera the player turns to, behind the own seat or facing it, at every shape of window.
      ++headlessFrames;
      const auto shown = std::ranges::find_if(views, &Object::active);
      for (const Resolution window : {Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2400, 1080}}) {
        peer.Service<Screen>().window = window;
        for (std::size_t number = 0; number < views.size(); ++number) {
          for (Object* view : views) {
            view->SetActive(view == views[number]);
          }
          ApplyPoses(peer);
          ASSERT_FALSE(HeadIsInPicture(own))
              << "frame " << frame << ", camera " << number << ", " << window.width << "x" << window.height;
        }
      }
      for (Object* view : views) {
        view->SetActive(view == *shown);
      }
      peer.Service<Screen>().window = {1280, 720};
    } else {
      framesWithTheHead += HeadIsInPicture(own);
    }
    m.Step();
  }
  EXPECT_GT(headlessFrames, 30) << "the head is away for a while after the view begins";
  EXPECT_GT(framesWithTheHead, 120) << "the own puppet is in the picture before long";
}

// From every spectator camera the table and the seats are framed, and each name plate reads as its own
// puppet's and leaves the faces, hands and revolvers in view: here of the Duchess, the Jester, the Judge and
// the Cook, whose hair and hats stand out furthest.
TEST(CardTableTest, EverySpectatorCameraFramesTheTableAndLabelsEachSeat) {
  CardMatch m({.humans = kSeatCount, .skins = {1, 2, 3, 4}});
  m.ShotAndSpectating(0);
  ExpectEverySpectatorViewFramesTheSeats(m, 0);
}

// The banner of experience and every other box of the screen leave the winner's raised hands and hat in
// view.
TEST(CardTableTest, TheBoxesOfTheScreenLeaveTheWinnersCheerInView) {
  CardMatch m;
  m.Open(0);
  for (int player = 1; player < kSeatCount; ++player) {
    m.stats(player).Health = 0;
  }
  m.Await(
      "the winner's view", [&] { return m.manager().Slots[m.SlotOf(0)]->Cameraa->active(); }, 30);
  ExpectTheWinnerClearOfTheScreensBoxes(m, 0);
}

// From each seat the other seats' plates stand over their heads, clear of the faces, hands and revolvers.
TEST(CardTableTest, EverySeatsViewLabelsTheOthersClearOfTheirFaces) {
  CardMatch m({.humans = kSeatCount, .skins = {1, 2, 3, 4}});
  m.Open(0);
  ExpectEverySeatViewLabelsTheOthersClearly(m);
}

}  // namespace
}  // namespace quibbet
