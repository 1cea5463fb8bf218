/*
 * Plays a seat without a human. Decide picks an action and a delay, marking the cards at once if
 * it means to throw; Act later carries the action out through the same throw and call methods that
 * a human's keys use. Glances and head moves are drawn separately and do not affect the choice.
 * AI_LookAt turns the other bots towards a seat that has taken up its revolver.
 */
#include "game/tables/card/dovav_game_play.h"

namespace quibbet {
namespace {

constexpr HeadOdds kWhileAnswering[] = {{50, head::kRight}, {0, head::kLeft}};
constexpr HeadOdds kWhileOpening[] = {{80, head::kLeft}, {60, head::kAround2}, {0, head::kRight}};

// Where a bot looks when the seat `offset` places on takes up the revolver.
AnimatorName Watching(int offset, bool nods) {
  if (offset == 1 || offset == 3) {
    return nods ? head::kRightNod : head::kRight;
  }
  if (offset == -1 || offset == -3) {
    return nods ? head::kLeftNod : head::kLeft;
  }
  // What is left is 2 or -2, the seat opposite, since AI_LookAt leaves out the shooter itself.
  return nods ? head::kNod : head::kIdle;
}

}  // namespace

AnimatorName DovavGamePlay::ChooseGlance() {
  return DrawPercent() < 50 ? head::kAtHand1 : head::kAtHand;
}

void DovavGamePlay::Decide() {
  const bool answering = ClaimStands();
  if (DrawPercent() >= 50) {
    const AnimatorName state = answering ? *DrawHeadState(kWhileAnswering) : *DrawHeadState(kWhileOpening);
    QueueHeadMove(state, random().Range(1.0f, 2.5f));
  }
  waitTimer = DrawWholeSeconds(answering ? 2 : 3, 5);
  if (answering && AI_IsCallLiar()) {
    waitAction = BotAction::CallLiar;
    // Leaves before any card is marked, so a call does not carry a selection along.
    return;
  }

  std::vector<int> existCard;
  for (int i = 0; i < kHandSize; ++i) {
    if (Cards[i]->shown()) {
      existCard.push_back(i);
    }
  }
  // ChooseThrow needs at least one card; with an empty hand `waitAction` stays as it was.
  if (!existCard.empty()) {
    AI_SelecteCards(existCard);
    waitAction = BotAction::Play;
  }
}

void DovavGamePlay::Act(BotAction action) {
  action == BotAction::CallLiar ? AI_CallLiar() : AI_ThrowCards();
}

bool DovavGamePlay::AI_IsCallLiar() {
  const DovavGamePlayManager& table = referee();
  const float p =
      Calculate(table.cardListInOtherPlayers, static_cast<int>(table.LastRound.size()), table.RoundCard);
  // When the pool is smaller than the claim, p is not a number, the comparison is false and the
  // bot does not call.
  return random().Range(0.0f, 1.0f) <= p * p;
}

void DovavGamePlay::AI_SelecteCards(const std::vector<int>& existCard) {
  std::vector<int> hand;
  for (const int index : existCard) {
    hand.push_back(Cards[index]->cardtype);
  }
  for (const int position : ChooseThrow(hand, referee().RoundCard, random())) {
    // Translates a position among the remaining cards back to a place in the hand: with cards 1
    // and 4 left, position 1 is card 4.
    Cards[existCard[position]]->Selected = true;
  }
}

void DovavGamePlay::AI_LookAt() {
  constexpr int kWatchPercent = 71;
  constexpr int kNodFrom = 51;

  const auto players = manager->Players();
  const auto shooter = std::ranges::find_if(players, [](const PlayerStats* seat) {
    return seat->object().Get<DovavGamePlay>()->animator->GetBool("Roulet");
  });
  if (shooter == players.end()) {
    return;
  }
  for (const PlayerStats* seat : players) {
    // Bots draw one by one, so some may turn while others do not.
    if (seat != *shooter && seat->isAI && DrawPercent() < kWatchPercent) {
      seat->object().Get<DovavGamePlay>()->TurnHead(
          Watching((*shooter)->Slot - seat->Slot, DrawPercent() >= kNodFrom));
    }
  }
}

}  // namespace quibbet
