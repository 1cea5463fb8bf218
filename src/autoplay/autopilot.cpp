/*
 * Plays the human by feeding input to the engine instead of calling game code. Act is called once
 * before each step and chooses by the active scene: random button presses at the table, timed
 * clicks on named buttons elsewhere. The menus are worked without a script, since each visit looks
 * at the present state and makes the one click that leads onward.
 */
#include "autoplay/autopilot.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "game/controls.h"
#include "game/session/custom_network_manager.h"
#include "game/session/scene_names.h"

namespace quibbet::autoplay {
namespace {

constexpr double kBetweenClicks = 0.5;
constexpr float kPressesPerSecond = 3;

constexpr std::array kTableButtons = {kUpButton,   kDownButton,  kLeftButton,       kRightButton,
                                      kPlayButton, kLiarButton,  kTalkButton,       kSelectButton,
                                      kLookButton, kPauseButton, kNextCameraButton, kPreviousCameraButton};

}  // namespace

// The seed is inverted so that the autopilot's draws are not the game's own over again.
Autopilot::Autopilot(Engine& engine, GameMode table, PlayerStyle style, std::uint64_t seed)
    : engine_(engine), table_(table), style_(style), random_(~seed) {}

void Autopilot::Act(double seconds) {
  engine_.MakeCurrent();
  if (engine_.scenes().active() == kTableScene) {
    PlayAtTable(seconds);
  } else if (engine_.clock().realNow() >= nextClick_) {
    // Set before the attempt, so a click that finds no button also waits half a second for the
    // next try.
    nextClick_ = engine_.clock().realNow() + kBetweenClicks;
    WorkMenus();
  }
}

void Autopilot::WorkMenus() {
  if (engine_.scenes().active() == kMenuScene) {
    if (!Click("okBtn")) {
      Click("offlinePlayBtn");
    }
  } else if (engine_.scenes().active() == kLobbyScene) {
    // The mode is read afresh at each visit. When it is the wrong one, this visit clicks the
    // table's button, and a later visit starts the match once the mode agrees.
    const bool chosen = CustomNetworkManager::Instance()->Mode == table_;
    Click(chosen ? "StartButtonActive" : table_ == GameMode::QuibbetsDice ? "DiceButton" : "DeckButton");
  }
}

bool Autopilot::Click(std::string_view name) {
  ApplyPoses(engine_);
  const Object* button = engine_.world().Find(name);
  const std::optional<Frame> frame = button != nullptr ? FrameOf(*button) : std::nullopt;
  // The button must itself be what the pointer would hit at its centre. If it is missing, has no
  // frame or is covered, nothing is fed.
  if (!frame || engine_.Service<EventSystem>().HitTest(frame->screenCenter()) != button) {
    return false;
  }
  for (const auto action : {PointerEvent::Action::Press, PointerEvent::Action::Release}) {
    engine_.Service<Input>().Feed(PointerEvent{.action = action, .position = frame->screenCenter()});
  }
  return true;
}

void Autopilot::PlayAtTable(double seconds) {
  // The chance scales with the length of the step: 3 presses a second over 1/60 s gives 0.05 for
  // each call. An idle player returns before any random number is drawn.
  if (style_ == PlayerStyle::Idle || random_.Range(0.0f, 1.0f) > kPressesPerSecond * seconds ||
      engine_.scenes().active() != kTableScene) {
    return;
  }
  Input& input = engine_.Service<Input>();
  const std::string_view button = random_.Pick(kTableButtons);
  if (button != kLookButton) {
    input.TapButton(button);
  } else if (std::exchange(looking_, !looking_)) {
    input.ReleaseButton(button);
  } else {
    input.PressButton(button);
  }
}

}  // namespace quibbet::autoplay
