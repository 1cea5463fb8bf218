#include <cmath>
#include <limits>
#include <map>
#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "game/edition/ads_code.h"
#include "game/frontend/progression/levels.h"
#include "game/tables/card/card_rules.h"
#include "game/tables/dice/dice_rules.h"

namespace quibbet {
namespace {

using testing::UnorderedElementsAreArray;

TEST(CardRulesTest, FourHandsShareOutTheWholeDeck) {
  engine::Random random(1);
  std::vector<int> deck = FullDeck();
  std::vector<int> dealt;
  for (int seat = 0; seat < 4; ++seat) {
    std::ranges::copy(DrawHand(deck, random), std::back_inserter(dealt));
  }
  EXPECT_THAT(dealt, UnorderedElementsAreArray({1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4}));

  // Numbers outside the deck fall to the first and the last type.
  const int numbers[] = {0, 6, 7, 12, 13, 18, 19, 20, 21};
  const int types[] = {kKing, kKing, kQueen, kQueen, kAce, kAce, kJoker, kJoker, kJoker};
  for (int i = 0; i < std::ssize(numbers); ++i) {
    EXPECT_EQ(getcardnumber(numbers[i]), types[i]) << "card number " << numbers[i];
  }
}

TEST(CardRulesTest, OnlyACardThatIsNeitherTheTableCardNorAJokerIsALie) {
  const struct {
    std::vector<int> claim;
    int tableCard;
    bool lied;
  } cases[] = {{{kQueen, kJoker, kQueen}, kQueen, false},
               {{kJoker, kJoker}, kAce, false},
               {{kKing, kAce}, kKing, true},
               {{}, kKing, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClaimLied(c.claim, c.tableCard), c.lied) << testing::PrintToString(c.claim);
  }
}

TEST(CardRulesTest, TheBotsOddsAreThoseOfDrawingAMatchFromTheUnseenCards) {
  std::vector<int> pool = {kJoker, kJoker};
  pool.resize(8, kKing);
  pool.resize(15, kAce);
  EXPECT_FLOAT_EQ(Calculate(pool, 1, kKing), 8.0f / 15);
  EXPECT_FLOAT_EQ(Calculate(pool, 2, kKing), 84.0f / 105);
  EXPECT_FLOAT_EQ(Calculate(pool, 3, kKing), 420.0f / 455);
  EXPECT_TRUE(std::isnan(Calculate(std::span(pool).first(2), 3, kKing)));

  const std::vector<int> thin = {kQueen, kJoker, kAce, kAce, kAce, kAce, kKing, kKing, kKing, kKing};
  EXPECT_FLOAT_EQ(Calculate(thin, 3, kQueen), 64.0f / 120);
  const struct {
    int n, k;
    std::int64_t ways;
  } choices[] = {{5, 7, 0}, {5, 0, 1}, {5, 5, 1}, {15, 3, 455}, {20, 10, 184'756}};
  for (const auto& c : choices) {
    EXPECT_EQ(Combination(c.n, c.k), c.ways) << c.n << " choose " << c.k;
  }
}

TEST(CardRulesTest, AClaimIsReadAsItsCountAndTheTableCardsName) {
  const struct {
    int count, tableCard;
    std::string_view label;
  } cases[] = {{1, kAce, "ACE"},     {3, kAce, "ACES"},    {1, kQueen, "QUEEN"}, {2, kKing, "KINGS"},
               {0, kQueen, "KINGS"}, {1, kJoker, "KINGS"}, {2, 0, "KINGS"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClaimLabel(c.count, c.tableCard), c.label) << c.count << " of " << c.tableCard;
  }
}

// A bot's throw by the rule: 27 in 100 are a single card, the first of the table card's type when the hand
// holds one and else the first card; the rest claim one, two or three cards alike, and take that many true
// cards (a match or a Joker) 51 times in 100 and lies otherwise, in hand order, fewer when the hand has
// fewer. When the hand has none of the kind wanted, as many cards are drawn from all of it.
TEST(CardRulesTest, ABotThrowsOneToThreeCardsAtTheRulesOdds) {
  constexpr double kSingle = 0.27;
  constexpr double kTrue = 0.51;
  constexpr double kLie = 1 - kTrue;
  constexpr double kEachCount = (1 - kSingle) / kMaxClaim;
  const struct {
    std::string_view hand;
    std::vector<int> cards;
    /// Each throw, its positions in order, with its chance.
    std::map<std::vector<int>, double> throws;
  } cases[] = {
      // At a King's table the King and the Joker are true and the rest lies.
      {"mixed",
       {kAce, kKing, kQueen, kJoker, kAce},
       {{{1}, kSingle + kEachCount * kTrue},  // the King, alone or as a true claim of one
        {{1, 3}, 2 * kEachCount * kTrue},     // a true claim of two, or of three with only two to give
        {{0}, kEachCount * kLie},
        {{0, 2}, kEachCount * kLie},
        {{0, 2, 4}, kEachCount * kLie}}},
      // No King, and no lie to tell: a single card is the first, and a wanted lie any one or two.
      {"two Jokers",
       {kJoker, kJoker},
       {{{0}, kSingle + kEachCount * (kTrue + kLie / 2)},
        {{1}, kEachCount * kLie / 2},
        {{0, 1}, 2 * kEachCount}}},
      {"one card", {kAce}, {{{0}, 1}}},
  };
  constexpr int kThrows = 100'000;
  engine::Random random(2);
  for (const auto& c : cases) {
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < kThrows; ++i) {
      std::vector<int> positions = ChooseThrow(c.cards, kKing, random);
      std::ranges::sort(positions);
      ++seen[positions];
    }
    const auto throwsOf = [](const auto& counts) {
      const auto keys = counts | std::views::keys;
      return std::vector<std::vector<int>>(keys.begin(), keys.end());
    };
    EXPECT_EQ(throwsOf(seen), throwsOf(c.throws)) << c.hand;
    for (const auto& [positions, chance] : c.throws) {
      // Four standard deviations of the count that the chance gives.
      EXPECT_NEAR(seen[positions], kThrows * chance, 4 * std::sqrt(kThrows * chance * (1 - chance)))
          << c.hand << ": " << testing::PrintToString(positions);
    }
  }
}

TEST(DiceRulesTest, OnlyAHigherFaceMayRepeatTheStandingCount) {
  const struct {
    Bid selection;
    Bid standing;
    int count;
  } cases[] = {{{1, 5}, {3, 4}, 3},   {{1, 4}, {3, 4}, 4},   {{3, 2}, {3, 4}, 4},  {{9, 2}, {3, 4}, 9},
               {{1, 1}, {20, 2}, 20}, {{25, 6}, {3, 4}, 20}, {{1, 1}, {21, 2}, 20}};
  for (const auto& c : cases) {
    EXPECT_EQ(RaisedCount(c.selection, c.standing), c.count)
        << c.selection.count << " x " << c.selection.face;
  }
}

TEST(DiceRulesTest, TheSelectionKeysWrapAtTheEndsAndStepOntoTheRangeFromAnywhere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(FaceUp(1), 2);
  EXPECT_EQ(FaceUp(6), 1);
  EXPECT_EQ(FaceDown(1), 6);
  EXPECT_EQ(FaceDown(4), 3);
  for (const int outside : {0, 7, kMax, kMin}) {
    EXPECT_EQ(FaceUp(outside), 1) << outside;
    EXPECT_EQ(FaceDown(outside), 6) << outside;
  }
  EXPECT_EQ(CountUp(3, 20), 4);
  EXPECT_EQ(CountUp(20, 20), 1);
  EXPECT_EQ(CountUp(kMax, 20), 20);
  EXPECT_EQ(CountUp(5, kMin), kMin);
  EXPECT_EQ(CountDown(1, 20, 3), 20);
  EXPECT_EQ(CountDown(5, 20, 3), 4);
  EXPECT_EQ(CountDown(3, 20, 3), 3);
  EXPECT_EQ(CountDown(kMin, 20, kMin), kMin);
}

TEST(DiceRulesTest, ABotBidsOnTheFirstOfItsCommonestFaces) {
  engine::Random random(3);
  std::set<int> counts;
  int onTwos = 0;
  int calls = 0;
  for (int i = 0; i < 10'000; ++i) {
    const Bid bid = ChooseBid(std::vector{2, 2, 5, 5, 3}, 2, 20, random);
    counts.insert(bid.count);
    onTwos += bid.face == 2;
    calls += BotCallsLiar(4, 1, random);
  }
  EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  // Nine bids in ten are on the commonest face, the first of the two held twice; the tenth is on any face.
  EXPECT_NEAR(onTwos, 9'000 + 1'000 / 6, 150);
  // The call comes at 15 in 100, and one more for each die of the standing count and each round so far.
  EXPECT_NEAR(calls, 10'000 * (15 + 4 + 1) / 100, 150);
  EXPECT_EQ(ChooseBid(std::vector{6, 6, 6, 6, 6}, 15, 10, random).count, 15);
}

TEST(LevelsTest, TitlesBeginAtTheirThresholds) {
  EXPECT_EQ(ProgressAt(0), (LevelProgress{Levels::TruthTeller, 1000}));
  EXPECT_EQ(ProgressAt(1000), (LevelProgress{Levels::Rookie, 500}));
  EXPECT_EQ(ProgressAt(3999), (LevelProgress{Levels::SilverTonguedDevil, 1}));
  EXPECT_EQ(ProgressAt(4000), (LevelProgress{Levels::MasterofDeception, 0}));
  EXPECT_EQ(ProgressAt(-100), (LevelProgress{Levels::TruthTeller, 1100}));
  EXPECT_EQ(ProgressAt(std::numeric_limits<int>::min()),
            (LevelProgress{Levels::TruthTeller, std::numeric_limits<int>::max()}));
}

TEST(AdsCodeTest, EachPositionAnswersOneQuestion) {
  using enum TimerAdMode;
  using enum StartGameADType;
  const std::pair<const char*, AdRules> cases[] = {
      {"4AFAF", {240, Direct, false, 免免免免, false, 0}},
      {"7TTTT", {120, Panel, true, 免广广广, true, 0}},
      {"6ttctnobanner", {360, Panel, true, 广广广广, false, 1}},
      {"0fxbtNOBANNERreview", {60, None, false, 免广免广, false, 3}},
      {"4afdfNOBANNER", {240, Direct, false, 免广广广, false, 0}},
      {"1t", {120, Panel, false, 免免免免, false, 0}},
      {"", {240, Direct, false, 免免免免, false, 0}},
  };
  for (const auto& [code, rules] : cases) {
    EXPECT_EQ(ParseAdsCode(code), rules) << code;
  }
}

}  // namespace
}  // namespace quibbet
