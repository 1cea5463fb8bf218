#pragma once

#include <span>

#include "engine/scene/tween.h"
#include "game/table/char_controller.h"

namespace quibbet {

/// States of a bot's head animator.
namespace head {
inline constexpr AnimatorName kIdle = "待机";
inline constexpr AnimatorName kLeft = "看左边";
inline constexpr AnimatorName kLeftNod = "看左边点头";
inline constexpr AnimatorName kLeftShake = "看左边摇头";
inline constexpr AnimatorName kRight = "看右边";
inline constexpr AnimatorName kRightNod = "看右边点头";
inline constexpr AnimatorName kRightShake = "看右边摇头";
inline constexpr AnimatorName kNod = "看前面点头";
inline constexpr AnimatorName kShake = "看前面摇头";
inline constexpr AnimatorName kAround1 = "东张西望1";
inline constexpr AnimatorName kAround2 = "东张西望2";
inline constexpr AnimatorName kAtHand = "看手上的卡";
inline constexpr AnimatorName kAtHand1 = "看手上的卡1";
}  // namespace head

/// A row of a table of odds: the state for a draw from 0 to 99 that is at least `from` and fits no earlier
/// row.
struct HeadOdds {
  int from;
  AnimatorName state;
};

/// What the card seat and the dice seat do alike. On its turn such a seat either adds to the bluff or calls
/// liar, against a countdown; out of turn it may look at what it hides. This class runs the displays for
/// that, and a bot's rhythm of thinking, waiting and fidgeting. The tables supply the decisions.
class BluffSeat : public CharController {
 protected:
  enum class BotAction { None, Play, CallLiar };

  /// How often and how long a bot looks at its cards or dice out of turn.
  struct PeekHabit {
    int percent;
    int longestSeconds;
  };

  /// How long a head move blends in: a share of the length of the move that it cuts short, or a fixed time.
  struct HeadFade {
    float amount;
    bool ofMoveLeft;
  };

  BluffSeat(PeekHabit peekHabit, HeadFade headFade) : peekHabit_(peekHabit), headFade_(headFade) {}

  void AI_Init() override;
  /// The bot's step, late in every frame.
  void AILogic();

  virtual SyncVar<bool>& looking() = 0;
  /// A claim or bid stands, and its maker is still seated.
  virtual bool ClaimStands() const = 0;
  /// The state for a glance at the own hand or cup.
  virtual AnimatorName ChooseGlance() = 0;
  /// Sets `waitAction` and `waitTimer`, and may add a head move.
  virtual void Decide() = 0;
  /// While this is false a waiting action is held back.
  virtual bool BotMayAct() const { return true; }
  virtual void Act(BotAction action) = 0;

  int DrawPercent() { return random().Range(0, 100); }
  /// Both bounds included.
  float DrawWholeSeconds(int shortest, int longest);
  /// None when the draw is below every row.
  const AnimatorName* DrawHeadState(std::span<const HeadOdds> odds);
  void TurnHead(AnimatorName state);
  /// Appends a head move and a pause to this frame's sequence.
  void QueueHeadMove(AnimatorName state, float seconds);

  /// The keys are this seat's: it is the human's, and no menu or chat is open.
  bool TakesKeys() const { return !playerStats->isAI && !manager->InputTaken(); }
  /// The turn is in its last second or beyond, when a move is forced.
  bool TimeIsUp() const { return manager->CountDown < 1 && manager->CountDown != 0; }
  void ShowCountdown(bool shown);
  static void ShowLiarButton(TouchButton& button, Text& label, bool shown);

  BotAction waitAction = BotAction::None;
  float waitTimer = 0;
  /// The seat has called liar, or is about to.
  bool liarcalled = false;
  /// The last second of this countdown has been dealt with.
  bool reseteed = false;

 private:
  void Think();
  void RunWaitingAction();
  void Fidget();
  void AI_LookAround();

  PeekHabit peekHabit_;
  HeadFade headFade_;
  TweenSequence animeSequence;
  bool HaveNotTurnAnime = false;  // an idle period is running
  float HaveNotTurnAnimeTimer = 0;
  bool firstLookAround = false;
  float LookTimer = 0;
  int LookCount = 0;  // peeks since the bot's last turn
};

}  // namespace quibbet
