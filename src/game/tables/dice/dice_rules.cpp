#include "game/tables/dice/dice_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quibbet {

bool IsRoll(std::span<const int> values, int diceCount) {
  return std::ssize(values) == diceCount && std::ranges::all_of(values, IsFace);
}

int RaisedCount(Bid selection, Bid standing) {
  const int least = std::min(standing.count, kBidCeiling) + (selection.face > standing.face ? 0 : 1);
  return std::min(std::max(selection.count, least), kBidCeiling);
}

// The steps work in 64 bits, since a peer may have written any number at all into what they step from.

int CountUp(int count, int maxCount) {
  return count == maxCount ? 1
                           : static_cast<int>(std::min<std::int64_t>(count, std::int64_t{maxCount} - 1) + 1);
}

int CountDown(int count, int maxCount, int standingCount) {
  return count == 1 ? maxCount
                    : static_cast<int>(std::max<std::int64_t>(std::int64_t{count} - 1, standingCount));
}

// A face outside the die steps onto it.
int FaceUp(int face) {
  return face >= kFaces || face < 1 ? 1 : face + 1;
}

int FaceDown(int face) {
  return face <= 1 || face > kFaces ? kFaces : face - 1;
}

bool BotCallsLiar(int standingCount, int roundCount, engine::Random& random) {
  constexpr int kTrustPercent = 85;
  constexpr int kMaxImpatience = 10;
  return random.Range(0, 100) >=
         kTrustPercent - std::min(standingCount, 100) - std::min(roundCount, kMaxImpatience);
}

Bid ChooseBid(std::span<const int> dice, int standingCount, int maxCount, engine::Random& random) {
  constexpr int kInformedPercent = 90;
  // Half the table's dice; a half goes to the even neighbour.
  const int reach = static_cast<int>(std::nearbyint((maxCount + 1) * 0.5));

  if (random.Range(0, 100) >= kInformedPercent || dice.empty()) {
    const int count = std::max(random.Range(1, reach), standingCount);
    return {count, random.Range(1, kFaces + 1)};
  }

  // Of equally frequent faces, max_element gives the one met first.
  const auto held = [dice](int face) { return static_cast<int>(std::ranges::count(dice, face)); };
  const int face = *std::ranges::max_element(dice, {}, held);
  const int count = held(face) + random.Range(1, std::min(reach, maxCount - held(face) + 1));
  return {std::max(std::min(count, maxCount + 1), standingCount), face};
}

}  // namespace quibbet
