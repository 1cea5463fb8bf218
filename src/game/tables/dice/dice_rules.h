#pragma once

#include <span>

#include "engine/core/random.h"

namespace quibbet {

inline constexpr int kFaces = 6;
inline constexpr int kDicePerSeat = 5;
inline constexpr int kBidCeiling = 20;

/// The claim that at least `count` dice on the table show `face`.
struct Bid {
  int count = 1;
  int face = 1;

  bool operator==(const Bid&) const = default;
};

constexpr bool IsFace(int value) {
  return value >= 1 && value <= kFaces;
}

/// Exactly `diceCount` faces.
bool IsRoll(std::span<const int> values, int diceCount);

/// The raising rule: the selection's count, lifted until it beats the standing bid. A higher face may repeat
/// the standing count; nothing goes above the ceiling.
int RaisedCount(Bid selection, Bid standing);

// The steps of the selection keys, which wrap at the ends.
int CountUp(int count, int maxCount);
int CountDown(int count, int maxCount, int standingCount);
int FaceUp(int face);
int FaceDown(int face);

// The bots' odds.

bool BotCallsLiar(int standingCount, int roundCount, engine::Random& random);

/// A bot's bid on its own dice, or now and then a blind one. Its count is never below the standing count, but
/// it is not held to the raising rule.
Bid ChooseBid(std::span<const int> dice, int standingCount, int maxCount, engine::Random& random);

}  // namespace quibbet
