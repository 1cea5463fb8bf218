#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace quibbet {

// Card types. They are plain integers because that is how they travel.
inline constexpr int kKing = 1;
inline constexpr int kQueen = 2;
inline constexpr int kAce = 3;
inline constexpr int kJoker = 4;

inline constexpr int kDeckSize = 20;
inline constexpr int kHandSize = 5;
inline constexpr int kMaxClaim = 3;
inline constexpr int kChambers = 6;

using Hand = std::array<int, kHandSize>;

/// The type of one of the deck's card numbers, 1 to 20: six each of King, Queen and Ace, and two Jokers.
constexpr int getcardnumber(int num) {
  return num < 7 ? kKing : num < 13 ? kQueen : num < 19 ? kAce : kJoker;
}

constexpr bool IsCardType(int type) {
  return type >= kKing && type <= kJoker;
}

constexpr bool IsTableCard(int type) {
  return type >= kKing && type <= kAce;
}

constexpr bool Matches(int type, int tableCard) {
  return type == tableCard || type == kJoker;
}

/// The types of the whole deck, in number order.
std::vector<int> FullDeck();

/// Takes five cards at random out of `deck`, which must hold as many.
Hand DrawHand(std::vector<int>& deck, engine::Random& random);

/// One to three cards, each of a known type.
bool IsClaim(std::span<const int> types);

/// True when any claimed card is neither the table card nor a Joker.
bool ClaimLied(std::span<const int> claim, int tableCard);

/// "KING" for one King, "KINGS" for several, and so on.
std::string_view ClaimLabel(int count, int tableCard);

// The bots' odds.

/// The number of ways to choose k of n.
std::int64_t Combination(int n, int k);

/// The chance that `n` cards drawn from `pool` hold at least one that matches `type`; not a number when the
/// pool has fewer.
float Calculate(std::span<const int> pool, int n, int type);

/// A bot's throw: one to three positions in `hand`, which holds the types of its cards and is not empty.
std::vector<int> ChooseThrow(std::span<const int> hand, int tableCard, engine::Random& random);

}  // namespace quibbet
