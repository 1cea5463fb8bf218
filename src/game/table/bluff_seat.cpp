/*
 * Gives the card and dice seats their shared bot rhythm and turn displays. AILogic drives a bot
 * frame by frame: on its turn Think has the table's Decide choose an action and a delay, then
 * counts the delay down and calls Act. Out of turn Fidget moves the head and now and then starts a
 * peek, which the looking variable reports. Head moves queued while thinking are gathered into one
 * sequence and played at the end of that step.
 */
#include "game/table/bluff_seat.h"

namespace quibbet {
namespace {

// Below the last row the bot looks around.
constexpr HeadOdds kIdleUnderClaim[] = {{80, head::kRight},     {60, head::kLeft},    {50, head::kIdle},
                                        {45, head::kLeftShake}, {40, head::kLeftNod}, {35, head::kRightShake},
                                        {30, head::kRightNod},  {25, head::kShake},   {20, head::kNod}};
// Rows must descend, because the first one that fits wins: a draw of 75 is below 80 and gives
// kIdle. Draws below 40 fit none, and Fidget then looks around instead.
constexpr HeadOdds kIdleWithoutClaim[] = {{80, head::kRight},    {70, head::kIdle},  {55, head::kRightShake},
                                          {50, head::kRightNod}, {45, head::kShake}, {40, head::kNod}};

}  // namespace

void BluffSeat::AI_Init() {
  CharController::AI_Init();
  aiHeadPivotAnimator = HeadPivot->Get<Animator>();
  aiHeadPivotAnimator->SetEnabled(true);
}

void BluffSeat::AILogic() {
  if (!AIInited || playerStats->Dead || manager->GameEnd) {
    return;
  }
  if (!firstLookAround) {
    AI_LookAround();
  }
  if (playerStats->HaveTurn) {
    LookCount = 0;
    if (!playerStats->decision) {
      Think();
    }
  } else {
    Fidget();
    animator->SetBool(LookHashCode, looking());
  }

  // This runs on the bot's turn too, so a peek begun before it still comes to its end.
  looking() = LookTimer > 0;
  if (LookTimer > 0) {
    LookTimer -= clock().delta();
  }
}

void BluffSeat::Think() {
  constexpr int kGlanceFrom = 80;
  if (DrawPercent() >= kGlanceFrom) {
    QueueHeadMove(ChooseGlance(), 1);
  }
  // A call that was chosen in an earlier round has nothing left to aim at.
  if (waitAction == BotAction::CallLiar && !ClaimStands()) {
    // Without an action, the test below decides again in this same frame.
    waitAction = BotAction::None;
  }
  if (waitTimer <= 0 || waitAction == BotAction::None) {
    Decide();
  } else {
    RunWaitingAction();
  }
  // The exchange hands the moves over and leaves an empty sequence for the next frame.
  if (!animeSequence.empty()) {
    Start(TweenSequence::Play(std::exchange(animeSequence, {})));
  }
}

void BluffSeat::RunWaitingAction() {
  const float left = waitTimer - clock().delta();
  if (left > 0) {
    waitTimer = left;
  } else if (BotMayAct()) {
    // While BotMayAct holds the action back, the timer keeps its last positive value. At zero,
    // Think would take the action for finished and decide anew.
    waitTimer = 0;
    Act(std::exchange(waitAction, BotAction::None));
    playerStats->decision = true;
  }
}

void BluffSeat::Fidget() {
  constexpr int kMoveFrom = 75;
  constexpr int kPeekFatigue = 5;  // percentage points for each peek so far

  if (HaveNotTurnAnime) {
    HaveNotTurnAnimeTimer -= clock().delta();
    HaveNotTurnAnime = HaveNotTurnAnimeTimer > 0;
    return;
  }
  if (DrawPercent() >= kMoveFrom) {
    const AnimatorName* state =
        ClaimStands() ? DrawHeadState(kIdleUnderClaim) : DrawHeadState(kIdleWithoutClaim);
    state != nullptr ? TurnHead(*state) : AI_LookAround();
  }
  HaveNotTurnAnime = true;
  HaveNotTurnAnimeTimer = DrawWholeSeconds(3, 6);
  // Each peek makes the next less likely. With a habit of 30 percent the first needs a draw of 70
  // or more; after two peeks it takes 80, which leaves 20 percent. The bot's next turn resets the
  // count.
  if (manager->AnyoneHasTurn() && DrawPercent() >= 100 - peekHabit_.percent + kPeekFatigue * LookCount) {
    ++LookCount;
    LookTimer = DrawWholeSeconds(1, peekHabit_.longestSeconds);
  }
}

// The first call does nothing half of the time but still sets the flag, so AILogic asks only once.
// Later calls, which come from Fidget, turn the head without that draw.
void BluffSeat::AI_LookAround() {
  if (!std::exchange(firstLookAround, true) && DrawPercent() < 50) {
    return;
  }
  TurnHead(random().Range(0, 2) == 0 ? head::kAround1 : head::kAround2);
}

float BluffSeat::DrawWholeSeconds(int shortest, int longest) {
  // Range leaves out its upper bound, hence the 1: bounds of 3 and 6 can give 3, 4, 5 or 6.
  return static_cast<float>(random().Range(shortest, longest + 1));
}

const AnimatorName* BluffSeat::DrawHeadState(std::span<const HeadOdds> odds) {
  const int draw = DrawPercent();
  const auto row = std::ranges::find_if(odds, [draw](const HeadOdds& odd) { return draw >= odd.from; });
  return row != odds.end() ? &row->state : nullptr;
}

void BluffSeat::TurnHead(AnimatorName state) {
  Animator& head = *aiHeadPivotAnimator;
  float fade = headFade_.amount;
  if (headFade_.ofMoveLeft) {
    const auto& layer = head.controller()->layers().front();
    const std::optional<int> current = layer.FindState(head.CurrentState());
    // A share of 0.25 of a two-second state blends for half a second. If the current state is not
    // found in the first layer, the move cuts in without a blend.
    fade = current ? fade * layer.states[*current].duration() : 0;
  }
  head.CrossFade(state, fade);
}

void BluffSeat::QueueHeadMove(AnimatorName state, float seconds) {
  animeSequence.AppendCallback([this, state] { TurnHead(state); });
  animeSequence.AppendInterval(seconds);
}

void BluffSeat::ShowCountdown(bool shown) {
  constexpr float kTickBelow = 6;
  PanelOf(manager->CountDownText).SetActive(shown);
  if (!shown) {
    return;
  }
  const float left = manager->CountDown;
  manager->CountDownText->SetText(left > 0 ? WholeSeconds(left) : "");
  AudioSource& tick = *manager->CountDownTick;
  if (left <= 0 || left > kTickBelow) {
    tick.Stop();
  } else if (left < kTickBelow && !tick.isPlaying()) {
    // Starting only a silent tick keeps the sound from beginning again in every frame.
    tick.Play();
  }
}

void BluffSeat::ShowLiarButton(TouchButton& button, Text& label, bool shown) {
  button.visible = button.active = shown;
  label.SetEnabled(shown);
}

}  // namespace quibbet
