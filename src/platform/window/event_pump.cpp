/*
 * Translates SDL's events into the engine's input events and keeps its Screen up to date with the
 * window. Pump first matches SDL's text input to what the engine asked for, then drains the queue
 * through Handle, which passes pointer events on to HandleMouse or HandleFinger. Both give
 * positions in pixels, using the sizes that Measure stored last.
 */
#include "platform/window/event_pump.h"

#include <algorithm>

#include <SDL.h>

#include "engine/engine.h"

namespace platform {

using namespace engine;

namespace {

using Action = PointerEvent::Action;

// Several codes may share a key, as both Shifts do. Digit0 stands here because SDL numbers 0 after
// 9, outside the run from 1 to 9.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
};

// Scancodes name places on the keyboard, not the letters of the user's layout. Letters and digits
// are mapped by offset, so SDL_SCANCODE_C becomes Key::A + 2, and Key must keep these runs
// unbroken and in order.
Key KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + code - SDL_SCANCODE_1);
  }
  const auto* found = std::ranges::find(kKeys, code, &std::pair<SDL_Scancode, Key>::first);
  return found == std::end(kKeys) ? Key::None : found->second;
}

}  // namespace

EventPump::EventPump(Window& window, Engine& engine)
    : window_(window), engine_(engine), input_(engine.Service<Input>()) {
  // The first events already need the scale, whether or not a window event comes before them.
  Measure();
}

void EventPump::Pump() {
  FollowTextEntry();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    Handle(event);
  }
}

// SDL reports the mouse in points, which on a dense display are larger than pixels: a window 1280
// points and 2560 pixels wide gives a factor of 2.
void EventPump::Measure() {
  Screen& screen = engine_.Service<Screen>();
  screen.window = window_.size();
  screen.display = window_.displaySize();
  glm::ivec2 points;
  SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
  pixels_ = {screen.window.width, screen.window.height};
  pixelsPerPoint_ = pixels_ / Vec2(points);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      engine_.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      // Keys let go while another window has the focus are not reported here, and would otherwise
      // stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.ReleaseAll();
      }
      Measure();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const Key key = KeyOf(event.key.keysym.scancode); key != Key::None) {
        // Auto-repeat is not filtered: a held key is fed as further presses.
        input_.Feed(KeyEvent{key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT:
      input_.Feed(TextEvent{event.text.text});
      break;
    case SDL_TEXTEDITING:
      input_.Feed(CompositionEvent{event.edit.text});
      break;
    case SDL_TEXTEDITING_EXT:
      input_.Feed(CompositionEvent{event.editExt.text});
      // SDL allocates the text of this event alone and leaves freeing it to the receiver. It
      // arrives because Window::Video asks for extended text.
      SDL_free(event.editExt.text);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    default:
      HandleMouse(event);
  }
}

void EventPump::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    input_.Feed(PointerEvent{Action::Move, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint_});
  } else if (event.type == SDL_MOUSEWHEEL) {
    input_.Feed(WheelEvent{event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
      input_.Feed(PointerEvent{pressed ? Action::Press : Action::Release,
                               Vec2(event.button.x, event.button.y) * pixelsPerPoint_});
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
      // The right button goes in as a key, without a position.
      input_.Feed(KeyEvent{Key::MouseRight, pressed});
    }
  }
}

void EventPump::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
    return;  // a touchpad, which moves the mouse
  }
  // A finger keeps its place until it lifts, and a new one takes the first free place before the
  // list grows. If fingers 7 and 9 are pointers 1 and 2 and 7 lifts, the next finger becomes
  // pointer 1 while 9 stays 2.
  auto place = std::ranges::find(fingers_, std::optional(touch.fingerId));
  if (place == fingers_.end()) {
    place = std::ranges::find(fingers_, std::optional<std::int64_t>());
  }
  if (place == fingers_.end()) {
    place = fingers_.emplace(place);
  }
  *place = event.type == SDL_FINGERUP ? std::nullopt : std::optional(touch.fingerId);
  const Action action = event.type == SDL_FINGERDOWN ? Action::Press
                        : event.type == SDL_FINGERUP ? Action::Release
                                                     : Action::Move;
  // SDL gives touches as fractions of the window, so 0.5 across 1280 pixels is 640. A lifted
  // finger's place was emptied but not erased, so its number still holds for the release.
  input_.Feed(
      PointerEvent{action, Vec2(touch.x, touch.y) * pixels_, static_cast<int>(place - fingers_.begin()) + 1});
}

void EventPump::FollowTextEntry() {
  const std::optional<Input::TextEntry>& wanted = input_.textEntry;
  // The rectangle is set before text input starts, so that an input method can open beside the
  // field. SDL wants points: pixel 300 at 2 pixels to a point is 150.
  if (wanted && (!textEntry_ || textEntry_->topLeft != wanted->topLeft)) {
    const glm::ivec4 area = Vec4(wanted->topLeft / pixelsPerPoint_, wanted->size / pixelsPerPoint_);
    const SDL_Rect rectangle{area.x, area.y, area.z, area.w};
    SDL_SetTextInputRect(&rectangle);
  }
  if (wanted && !textEntry_) {
    SDL_StartTextInput();
  } else if (!wanted && textEntry_) {
    SDL_StopTextInput();
  }
  // Remembered so that the next Pump starts or stops text input only on a change.
  textEntry_ = wanted;
}

}  // namespace platform
