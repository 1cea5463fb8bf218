/*
 * Plays matches from the deal to the end and checks what they leave behind in careers, scenes,
 * seats and logs. PlayOut drives most of them: autopilots press buttons, the match steps, and a
 * MatchWatcher looks at the host after each frame for a broken rule. Its hook after the step
 * either just observes the table or breaks a rule on purpose, to prove that the watcher notices.
 * The remaining tests steer the session, the pause menu or a lone seat by hand.
 */
#include <map>

#include "autoplay/autopilot.h"
#include "autoplay/match_watcher.h"
#include "engine/anim/animator.h"
#include "engine/net/network_manager.h"
#include "engine/ui/draw_list.h"
#include "game/frontend/progression/database_manager.h"
#include "game/session/custom_network_manager.h"
#include "game/session/player_object_controller.h"
#include "game/session/scene_names.h"
#include "game/tables/card/card.h"
#include "game/tables/card/dovav_game_play.h"
#include "game/tables/dice/dice_game_play.h"
#include "match.h"
#include "scenes/game_setup.h"
#include "support/player_input.h"

namespace quibbet {
namespace {

using autoplay::Autopilot;
using autoplay::MatchWatcher;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr GameMode kCards = GameMode::QuibbetsDeck;
constexpr GameMode kDice = GameMode::QuibbetsDice;

/// Has every human press buttons at random until the match is over or unsound, and gives the watcher's
/// complaint. `meddle` runs after each frame at the table.
std::string PlayOut(Match& match, const std::function<void()>& meddle = nullptr) {
  // The mode is read before the first step, while the table is sure to have its manager.
  const GameMode table = match.manager().mode;
  std::vector<Autopilot> humans;
  for (support::Peer* peer : match.peers()) {
    // Each autopilot takes the seed of its own peer.
    humans.emplace_back(*peer, table, autoplay::PlayerStyle::Random, peer->config().seed);
  }
  MatchWatcher watcher(match.host(), nullptr);
  // The watcher looks once before the first step and then after every frame, so what the hook
  // changes is seen by the next look, before the game can step again. An empty result means that
  // the match finished without a complaint.
  for (watcher.Watch(); !watcher.finished() && watcher.failure().empty(); watcher.Watch()) {
    for (Autopilot& human : humans) {
      human.PlayAtTable(support::TestEngine::kFrame);
    }
    match.Step();
    // The manager goes away with the table, and the hook reads through it, so the hook is skipped
    // from then on.
    if (meddle && match.host().Get<Manager>() != nullptr) {
      meddle();
    }
  }
  return watcher.failure();
}

TEST(WholeMatchTest, AHostAndThreeGuestsFinishCardsAndThenDiceThoughOneLinkIsPoor) {
  Match match(kCards, {.humans = 4, .link = {.loss = 0.05f, .delay = 0.15}});
  ASSERT_EQ(PlayOut(match), "");
  match.StepSeconds(3);
  match.Begin(kDice);
  ASSERT_EQ(PlayOut(match), "");
  match.StepSeconds(3);

  int wins = 0;
  for (support::Peer* peer : match.peers()) {
    const DatabaseManager& career = *peer->Get<DatabaseManager>();
    // Every peer keeps a career of its own: one match of cards, one of dice, and for each match
    // either a win or a loss, hence two in all.
    EXPECT_THAT((std::array{career.Deck, career.Dice, career.Wins + career.Loses}),
                testing::ElementsAre(1, 1, 2));
    wins += career.Wins;
    EXPECT_EQ(peer->scenes().active(), kLobbyScene);
    EXPECT_THAT(peer->warnings, IsEmpty());
    EXPECT_THAT(peer->errors, IsEmpty());
  }
  // Each of the two matches has a single winner, so the wins of all four careers together come to
  // two.
  EXPECT_EQ(wins, 2);
}

TEST(WholeMatchTest, OfflineMatchesFollowEachOtherAndLeaveNothingBehind) {
  Match match(kDice);
  // Each round plays out the match at hand and then begins the next: dice is played, cards begun
  // and played, then dice begun. The last match is left at its start, so the checks below see a
  // fresh dice table.
  for (const GameMode next : {kCards, kDice}) {
    ASSERT_EQ(PlayOut(match), "");
    match.Begin(next);
    // A seat left over from the match before would push the count above four.
    EXPECT_EQ(match.host().world().FindAll<PlayerStats>().size(), 4U);
  }
  EXPECT_EQ(match.manager().DiceGame->MaxCount, 20);
  EXPECT_THAT(match.host().warnings, IsEmpty());
}

// A bot's throw is tested against its odds with the rules; here, that the table throws what the bot chose.
TEST(WholeMatchTest, BotsClaimOneTwoOrThreeCards) {
  Match match(kCards);
  std::map<int, int> claims;  // by the number of cards
  const DovavGamePlay* claimant = nullptr;
  std::vector<int> claim;
  ASSERT_EQ(PlayOut(match,
                    [&] {
                      const DovavGamePlayManager& referee = *match.manager().DovavGame;
                      // A claim counts once, when the claimant or the cards differ from the last
                      // look; otherwise it would count again in every frame it lies on the table.
                      // A change to no claimant is remembered too, so the same bot's next claim is
                      // seen as new.
                      if (referee.LastBetPlayer.Get() != claimant || referee.LastRound.value() != claim) {
                        claimant = referee.LastBetPlayer.Get();
                        claim = referee.LastRound.value();
                        if (claimant != nullptr && claimant->playerStats->isAI) {
                          ++claims[static_cast<int>(claim.size())];
                        }
                      }
                    }),
            "");
  // About half of a bot's throws are of two or three cards, so a match without any has a bot stuck on one.
  EXPECT_THAT(claims, testing::Each(testing::Key(testing::AllOf(testing::Ge(1), testing::Le(kMaxClaim)))));
  // The check on each key passes for an empty map, so this one also makes sure that claims were
  // counted at all.
  EXPECT_THAT(claims, testing::Contains(testing::Key(testing::Gt(1))));
}

TEST(WholeMatchTest, ThePauseMenuStopsTheLookButNotTheMatchAndLeavingRestartsTime) {
  Match match(kCards);
  // Pushes the look axis, steps one frame and tells whether the head turned. Each call therefore
  // moves the match on by a frame.
  const auto lookTurns = [&] {
    const Object& head = *match.SeatOf<CharController>(0).HeadPivot;
    const Quat before = head.localRotation();
    match.host().Service<Input>().MoveAxis(kLookXAxis, 10);
    match.Step();
    return head.localRotation() != before;
  };
  // The look stays locked for the first two seconds at the table: at 1.9 seconds it does nothing,
  // and a little over 2.1 it works.
  match.StepSeconds(1.9);
  EXPECT_FALSE(lookTurns());
  match.StepSeconds(0.2);
  EXPECT_TRUE(lookTurns());

  match.Press(0, {kPauseButton});
  EXPECT_FALSE(lookTurns());
  // The first round has to come while the menu is open, which shows that the pause does not hold
  // up the deal.
  match.Await("the deal behind the menu", [&] { return match.manager().DovavGame->RoundCount == 1; });
  ASSERT_TRUE(support::Click(match.host(), "resumeBtn"));
  EXPECT_TRUE(lookTurns());

  match.Press(0, {kPauseButton});
  match.StepSeconds(1);
  // Time stands still when the player leaves, so the scale of 1 found in the menu must have been
  // set by leaving.
  match.host().clock().scale = 0;  // as under an ad panel
  ASSERT_TRUE(support::Click(match.host(), "LeaveBtn"));
  match.Settle();
  EXPECT_EQ(match.host().scenes().active(), kMenuScene);
  EXPECT_EQ(match.host().clock().scale, 1);
  EXPECT_EQ(match.host().Get<DatabaseManager>()->Loses, 0) << "the living lose nothing by leaving";
}

TEST(WholeMatchTest, APlayerWithAnUnknownSkinIsLeftOutAndTheOthersAreSeated) {
  support::Peer game;
  scenes::SetUpGame(game);
  CustomNetworkManager& session = *CustomNetworkManager::Instance();
  session.StartOfflineSession();
  game.StepFrames(10);
  session.StartGame(kTableScene);
  // The skin is changed after the start is asked for but before another frame runs, so the seating
  // that follows meets the unknown number. One player of four is dropped, with a single warning,
  // and the game still starts.
  session.GamePlayers.back()->PlayerSkin = 99;
  ASSERT_TRUE(
      game.StepUntil([] { return Manager::Instance() != nullptr && Manager::Instance()->GameStarted; }));
  EXPECT_EQ(Manager::Instance()->Players().size(), 3U);
  EXPECT_THAT(game.warnings, testing::ElementsAre(HasSubstr("skin")));
}

// Each row breaks one rule and names a part of the complaint it must bring.
TEST(MatchWatcherTest, NamesTheInvariantThatIsBroken) {
  const struct {
    GameMode table;
    std::function<void(Match&)> meddle;
    std::string complaint;
  } cases[] = {
      {kCards, [](Match& m) { m.stats(1).HaveTurn = m.stats(2).HaveTurn = true; }, "two seats with the turn"},
      {kCards, [](Match& m) { m.host().clock().scale = 0; }, "within two minutes"},
      {kCards, [](Match& m) { m.stats(1).Winner = true; }, "the last seat alive"},
      {kCards, [](Match& m) { m.manager().DovavGame->LastRound = {kJoker}; }, "whoever was wrong loses"},
      {kDice, [](Match& m) { m.manager().DiceGame->TotalCount = 99; }, "the tally"},
      {kDice, [](Match& m) { m.stats(1).Health = 2; }, "exactly one life"},
      {kDice, [](Match& m) { m.host().Get<DatabaseManager>()->Dice = 0; }, "the career"},
  };
  for (const auto& each : cases) {
    // Every row gets a new match, since the one before is left broken. The damage is done again
    // after each frame, so the game can't mend it before the watcher looks.
    Match match(each.table);
    EXPECT_THAT(PlayOut(match, [&] { each.meddle(match); }), HasSubstr(each.complaint));
  }
}

// A host may spawn a seat of any table into a scene that has no table, and the guest must live with it.
TEST(WholeMatchTest, ASeatWithNoTableAroundItUpdatesAndDrawsWithoutOne) {
  for (const char* seatTemplate : {"CardPlayer0", "DicePlayer3", "RoulettePlayer5"}) {
    SCOPED_TRACE(seatTemplate);
    // Declared before the game so that it is destroyed after it, and the folder outlasts the
    // engine that uses it.
    support::TempDir folder;
    support::TestEngine game({.dataDir = folder.path()});
    scenes::SetUpGame(game);
    ASSERT_TRUE(game.StepUntil([&] { return game.scenes().active() == kMenuScene; }));
    NetworkManager& network = *NetworkManager::Instance();
    Object& seat = network.Instantiate(network.RequireTemplate(seatTemplate));
    // Giving the cards a face makes them go through SetCard without a table; a seat that has no
    // cards skips the loop.
    for (Card* card : seat.GetInTree<Card>()) {
      card->cardtype = kKing;
      card->SetCard();
    }
    // Updating, posing and drawing have no result to compare; the test is that they get through.
    game.StepFrames(3);
    ApplyPoses(game);
    BuildDrawList(game);
    // Confirms that no table turned up meanwhile, so the frames above really ran without one.
    EXPECT_EQ(Manager::Instance(), nullptr);
  }
}

}  // namespace
}  // namespace quibbet
