/*
 * Plays the game by random input. Act draws one habit by weight, carries it out and notes the
 * active scene. Most habits pass events through Feed, which usually steps the engine, or let time
 * go by in Wait; Resize and LoseFocus change a service and leave the stepping to whatever comes
 * next. FindMenu is the way back to the main menu from wherever the habits have led.
 */
#include "stress/monkey.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "game/prelude.h"
#include "game/session/scene_names.h"
#include "support/player_input.h"

namespace stress {
namespace {

using namespace quibbet;
using Action = PointerEvent::Action;

// Taps and single finger moves draw from the same three fingers, so a tap may use one that is
// already down.
constexpr int kFingers = 3;

constexpr std::array kFavouriteKeys = {Key::Enter, Key::Escape, Key::Space,     Key::Tab,
                                       Key::Left,  Key::Right,  Key::Up,        Key::Down,
                                       Key::E,     Key::X,      Key::Backspace, Key::V};

// Blank, right-to-left, joined and combining characters, markup, format marks and great length
// each try something else. The bytes \xff and \xc3 at the end of one text are not valid UTF-8.
constexpr std::array<std::string_view, 12> kTexts = {"a",
                                                     " ",
                                                     "Wren",
                                                     "1234567",
                                                     "诡辩牌局",
                                                     "İşçi",
                                                     "שלום",
                                                     "🎲👩‍👩‍👧",
                                                     "e\u0301\u0301",
                                                     "<color=#FF0000><b>{}%s",
                                                     "\t\n\xff\xc3",
                                                     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// In the order a player would try them. A name is drawn first, since a blank one is not accepted.
constexpr std::array<std::string_view, 7> kWaysOut = {"randomBtn",   "okBtn",    "backBtn",    "BackBtn",
                                                      "LeaveButton", "LeaveBtn", "PauseButton"};

// The object itself must be what is hit at its centre; one that lies under something else does not
// count.
bool CanBeTapped(const Object& object) {
  return object.engine().Service<EventSystem>().HitTest(support::CenterOf(object)) == &object;
}

}  // namespace

void Monkey::Act() {
  // The weights must add up to 100. With less, a high draw would find no row, and the end of the
  // table would be dereferenced.
  constexpr std::pair<void (Monkey::*)(), int> kHabits[] = {
      {&Monkey::TapControl, 30}, {&Monkey::PressKey, 25},        {&Monkey::Idle, 10},
      {&Monkey::Type, 7},        {&Monkey::TapAnywhere, 6},      {&Monkey::MoveOneFinger, 6},
      {&Monkey::Drag, 5},        {&Monkey::HoldOrReleaseKey, 5}, {&Monkey::Scroll, 2},
      {&Monkey::Resize, 2},      {&Monkey::LoseFocus, 2}};

  int percent = random_.Range(0, 100);
  // Takes each weight off the draw until it falls below zero. A draw of 40 becomes 10 after
  // TapControl and -15 after PressKey, so PressKey is chosen; 0 to 29 give TapControl.
  const auto habit =
      std::ranges::find_if(kHabits, [&](const auto& row) { return (percent -= row.second) < 0; });
  (this->*habit->first)();
  seen_.insert(engine_.scenes().active());
}

bool Monkey::FindMenu() {
  for (int attempt = 0; attempt < 40; ++attempt) {
    // Keys and fingers left down by earlier habits would get in the way of the clicks below.
    LoseFocus();
    Wait(1);
    ApplyPoses(engine_);
    const Object* play = engine_.world().Find("offlinePlayBtn");
    // Finding the button is not enough, as a dialog may cover it or it may be disabled.
    if (play != nullptr && CanBeTapped(*play) && play->Get<Button>()->usable()) {
      return true;
    }
    for (const std::string_view control : kWaysOut) {
      // The result is ignored: most scenes have only some of these controls, and the rest are
      // passed over. After 40 rounds without the menu the caller gets false.
      support::Click(engine_, control);
    }
  }
  return false;
}

void Monkey::TapControl() {
  ApplyPoses(engine_);
  for (auto controls = engine_.world().FindAll<Selectable>(); !controls.empty();) {
    // Take removes the control it picks, so each is tried at most once and the loop ends even when
    // none can be tapped.
    const Object& control = random_.Take(controls)->object();
    // Most matches should get somewhere before they are left.
    const bool spared = control.name() == "LeaveBtn" && random_.Range(0, 8) > 0;
    if (!spared && CanBeTapped(control)) {
      // Noted before the tap, which may destroy the control along with its scene.
      seen_.insert(control.name());
      return Tap(support::CenterOf(control));
    }
  }
}

void Monkey::Drag() {
  // Drawn in a statement of its own, since the order in which a call's arguments are evaluated is
  // not fixed and the same seed should give the same drag.
  const Vec2 from = AnyPixel();
  support::Drag(engine_, from, AnyPixel());
}

void Monkey::MoveOneFinger() {
  // The braces fix the order of the draws. The action ignores what the finger did before, so a
  // release may come without a press.
  Feed(PointerEvent{random_.Pick(std::array{Action::Press, Action::Move, Action::Release}), AnyPixel(),
                    random_.Range(0, kFingers)});
}

void Monkey::Scroll() {
  Feed(WheelEvent{random_.Range(-20.0f, 20.0f)});
}

void Monkey::PressKey() {
  const Key key = AnyKey();
  Feed(KeyEvent{key, true});
  Feed(KeyEvent{key, false});
}

void Monkey::HoldOrReleaseKey() {
  // A key pressed here stays down through later habits, until it happens to be released or
  // LoseFocus lets go of everything.
  Feed(KeyEvent{AnyKey(), random_.Range(0, 2) == 0});
}

void Monkey::Type() {
  const std::string text(random_.Pick(kTexts));
  random_.Range(0, 4) == 0 ? Feed(CompositionEvent{text}) : Feed(TextEvent{text});
}

void Monkey::Resize() {
  engine_.Service<Screen>().window = {random_.Range(320, 2560), random_.Range(180, 1440)};
}

void Monkey::LoseFocus() {
  engine_.Service<Input>().ReleaseAll();
}

void Monkey::Idle() {
  const bool atTable = engine_.scenes().active() == kTableScene;
  // A table gets up to a minute, so that play can move on without the monkey; other scenes get two
  // seconds at most.
  Wait(random_.Range(0.0f, atTable ? 60.0f : 2.0f));
}

void Monkey::Tap(Vec2 pixel) {
  const int finger = random_.Range(0, kFingers);
  Feed(PointerEvent{Action::Press, pixel, finger});
  Feed(PointerEvent{Action::Release, pixel, finger});
}

// A drag goes on beyond the window's edge.
Vec2 Monkey::AnyPixel() {
  const Resolution window = engine_.Service<Screen>().window;
  return Vec2{random_.Range(-0.05f, 1.05f), random_.Range(-0.05f, 1.05f)} * Vec2(window.width, window.height);
}

Key Monkey::AnyKey() {
  // Three draws in four come from the favourites, the others from all keys but number 0.
  return random_.Range(0, 4) > 0 ? random_.Pick(kFavouriteKeys)
                                 : static_cast<Key>(random_.Range(1, kKeyCount));
}

// Some events share their frame with the next.
void Monkey::Feed(InputEvent event) {
  engine_.Service<Input>().Feed(std::move(event));
  // One event in four waits for a later step, so the press and the release of a tap can reach the
  // game in the same frame.
  if (random_.Range(0, 4) > 0) {
    engine_.Step(random_.Range(0.001f, 0.05f));
  }
}

void Monkey::Wait(double seconds) {
  constexpr double kSlowFrame = 0.1;
  // Goes in whole slow frames and so rounds up: 0.25 s takes three steps, and 0 takes none.
  for (; seconds > 0; seconds -= kSlowFrame) {
    engine_.Step(kSlowFrame);
  }
}

}  // namespace stress
