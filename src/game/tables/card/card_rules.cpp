/*
 * Builds and deals the deck, judges claims and works out the bots' odds, in functions that keep no
 * state of their own. Dealing takes cards out of the caller's deck, and chance comes from the
 * caller's random source. Claims are judged against the round's table card, with a Joker fitting
 * any.
 */
#include "game/tables/card/card_rules.h"

#include <algorithm>
#include <numeric>

namespace quibbet {

std::vector<int> FullDeck() {
  std::vector<int> deck;
  for (int number = 1; number <= kDeckSize; ++number) {
    deck.push_back(getcardnumber(number));
  }
  return deck;
}

Hand DrawHand(std::vector<int>& deck, engine::Random& random) {
  Hand hand;
  std::ranges::generate(hand, [&] { return random.Take(deck); });
  return hand;
}

bool IsClaim(std::span<const int> types) {
  return !types.empty() && types.size() <= kMaxClaim && std::ranges::all_of(types, IsCardType);
}

bool ClaimLied(std::span<const int> claim, int tableCard) {
  return std::ranges::any_of(claim, [tableCard](int type) { return !Matches(type, tableCard); });
}

std::string_view ClaimLabel(int count, int tableCard) {
  constexpr std::array<std::string_view, 3> kOne = {"KING", "QUEEN", "ACE"};
  constexpr std::array<std::string_view, 3> kSeveral = {"KINGS", "QUEENS", "ACES"};
  if (count < 1 || !IsTableCard(tableCard)) {
    return kSeveral.front();
  }
  return (count == 1 ? kOne : kSeveral)[tableCard - 1];
}

std::int64_t Combination(int n, int k) {
  if (n < k) {
    return 0;
  }
  std::int64_t ways = 1;
  for (int i = 1; i <= std::min(k, n - k); ++i) {
    // Multiplying first keeps the division exact, as each step leaves a whole binomial: for 2 of
    // 5, 5 / 1 = 5, then 5 * 4 / 2 = 10.
    ways = ways * (n - i + 1) / i;
  }
  return ways;
}

float Calculate(std::span<const int> pool, int n, int type) {
  const int size = static_cast<int>(pool.size());
  const int matching =
      static_cast<int>(std::ranges::count_if(pool, [type](int c) { return Matches(c, type); }));
  float ways = 0;
  for (int i = 1; i <= n; ++i) {
    // Counts the draws with exactly i matches. With 2 matches in a pool of 5 and n = 2, that is 2
    // * 3 + 1 * 1 = 7 of 10 draws, so 0.7.
    ways += static_cast<float>(Combination(matching, i)) *
            static_cast<float>(Combination(size - matching, n - i));
  }
  return ways / static_cast<float>(Combination(size, n));
}

std::vector<int> ChooseThrow(std::span<const int> hand, int tableCard, engine::Random& random) {
  constexpr int kSingleCardPercent = 27;
  constexpr int kHonestPercent = 51;

  if (random.Range(0, 100) < kSingleCardPercent) {
    // Looks for the table card itself, not a Joker; without one, the first card goes, whatever it
    // is.
    const auto card = std::ranges::find(hand, tableCard);
    return {card != hand.end() ? static_cast<int>(card - hand.begin()) : 0};
  }

  const std::size_t count = random.Range(1, kMaxClaim + 1);
  const bool honest = random.Range(0, 100) < kHonestPercent;
  std::vector<int> positions(hand.size());
  std::iota(positions.begin(), positions.end(), 0);

  std::vector<int> chosen;
  for (const int position : positions) {
    // Fills from the left and may stop short of `count`: King, Joker, Queen at a King's table,
    // with an honest plan for three, gives positions 0 and 1.
    if (chosen.size() < count && Matches(hand[position], tableCard) == honest) {
      chosen.push_back(position);
    }
  }
  if (chosen.empty()) {  // no card suits the plan, so any will do
    while (chosen.size() < count && !positions.empty()) {
      chosen.push_back(random.Take(positions));
    }
  }
  return chosen;
}

}  // namespace quibbet
