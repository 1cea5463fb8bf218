/*
 * Gives a bot its turn in two steps. Decide sometimes queues a head move, then stores a delay in
 * waitTimer and a choice in waitAction; Act carries out the choice it is handed. A bid goes
 * through BidAndLock, as a human's play key does.
 */
#include "game/tables/dice/dice_game_play.h"

namespace quibbet {
namespace {

constexpr HeadOdds kWhileAnswering[] = {{50, head::kRight}, {0, head::kLeft}};
constexpr HeadOdds kWhileOpening[] = {{80, head::kRightShake}, {60, head::kRightNod}, {0, head::kRight}};

}  // namespace

void DiceGamePlay::Decide() {
  const bool answering = ClaimStands();
  if (DrawPercent() >= 50) {
    const AnimatorName state = answering ? *DrawHeadState(kWhileAnswering) : *DrawHeadState(kWhileOpening);
    QueueHeadMove(state, DrawWholeSeconds(answering ? 2 : 1, 2));
  }
  waitTimer = DrawWholeSeconds(answering ? 2 : 3, 5);
  waitAction = answering && AI_IsCallLiar() ? BotAction::CallLiar : BotAction::Play;
}

void DiceGamePlay::Act(BotAction action) {
  action == BotAction::CallLiar ? AI_CallLiar() : AI_PlaceBet();
}

bool DiceGamePlay::AI_IsCallLiar() {
  // The odds grow with the count and the round: a standing count of 6 in round 3 gives 85 - 6 - 3
  // = 76, so draws of 76 to 99 call, 24 in 100.
  return BotCallsLiar(referee().LastCount, referee().RoundCount, random());
}

void DiceGamePlay::AI_PlaceBet() {
  std::vector<int> faces;
  for (const Handle<Dice>& die : dicerenders) {
    faces.push_back(die->Face);
  }
  const Bid bid = ChooseBid(faces, referee().LastCount, referee().MaxCount, random());
  // BidAndLock sends what BetCount and BetDice hold, so the choice must be in them first.
  SetServerBetDice(bid.face);
  SetServerBetCount(bid.count);
  BidAndLock();
}

}  // namespace quibbet
