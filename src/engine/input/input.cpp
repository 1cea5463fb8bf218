/*
 * Turns queued device events and direct button and axis calls into state that holds still for a
 * frame. Feed only queues. BeginFrame, run in the Input phase, dispatches the queue first and
 * latches the switches afterwards, so an event shows in the frame that takes it up. A filter sees
 * each event first and can keep presses from the game. Keys drive named buttons through the
 * bindings, and a drag drives two axes.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Finds the entry or adds it. The reference holds only until the next addition, which may move the
// vector's entries.
template <class Entry>
Entry& Named(std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found != entries.end() ? *found : entries.emplace_back(Entry{std::string(name)});
}

}  // namespace

// Holders are counted, so a button bound to two keys stays held when one of them is let go.
void Input::Switch::Press() {
  ++holders;
  pressed = true;
}

void Input::Switch::Release() {
  // Stops at zero, or an unmatched release would cancel out a later press.
  holders = std::max(holders - 1, 0);
}

// `down` also counts as held, so a press and release within one frame are not lost: the first
// latch gives down and held, the next gives up.
void Input::Switch::Latch() {
  down = std::exchange(pressed, false);
  const bool wasHeld = std::exchange(held, holders > 0 || down);
  up = wasHeld && !held;
}

Input::Input(Engine& engine) : engine_(engine) {
  engine.On(Phase::Input, [this] { BeginFrame(); });
}

float Input::Axis(std::string_view name) const {
  const auto axis = std::ranges::find(axes_, name, &VirtualAxis::name);
  return axis != axes_.end() ? axis->value : 0;
}

void Input::Bind(Key key, std::string button) {
  bindings_.push_back({key, std::move(button)});
}

void Input::BindDrag(std::string horizontal, std::string vertical, float gain) {
  dragHorizontal_ = std::move(horizontal);
  dragVertical_ = std::move(vertical);
  dragGain_ = gain;
}

// Out of line, and ReleaseAll builds its events in place, because GCC 12 at -O2 takes the inlined move of an
// event for a read of strings that the event cannot hold, and fills a release build with false warnings.
void Input::Feed(InputEvent event) {
  queue_.push_back(std::move(event));
}

// The releases queue behind events already fed, so key presses still waiting there are ended too.
// SetKey ignores those for keys that are not held.
void Input::ReleaseAll() {
  for (int key = 0; key < kKeyCount; ++key) {
    queue_.emplace_back(KeyEvent{static_cast<Key>(key), false});
  }
  drag_.reset();
}

void Input::PressButton(std::string_view name) {
  Named(buttons_, name).state.Press();
}

void Input::ReleaseButton(std::string_view name) {
  Named(buttons_, name).state.Release();
}

void Input::TapButton(std::string_view name) {
  PressButton(name);
  ReleaseButton(name);
}

// Moves within a frame add up in `next`; BeginFrame publishes the sum for one frame.
void Input::MoveAxis(std::string_view name, float value) {
  Named(axes_, name).next += value;
}

// Gives window widths per second, with y turned upwards. On a window 960 wide, 96 pixels right and
// 48 down in 0.1 s give (1, -0.5). A zero width or frame time gives zero instead of a division by
// zero.
Vec2 Input::DragSpeed(Vec2 pixels) const {
  const float pixelSeconds =
      static_cast<float>(engine_.Service<Screen>().window.width) * engine_.clock().realDelta();
  return pixelSeconds > 0 ? Vec2(pixels.x, -pixels.y) / pixelSeconds : Vec2(0);
}

void Input::BeginFrame() {
  takenDown_.fill(false);
  if (!queue_.empty()) {
    // The queue is swapped out first, so an event fed during dispatch waits for the next frame and
    // cannot disturb this loop.
    for (const InputEvent& event : std::exchange(queue_, {})) {
      Dispatch(event);
    }
  }
  // The key table is latched only while some key is not idle; SetKey raises the flag again.
  if (keysBusy_) {
    std::ranges::for_each(keys_, &Switch::Latch);
    keysBusy_ = !std::ranges::all_of(keys_, &Switch::idle);
  }
  for (VirtualButton& button : buttons_) {
    button.state.Latch();
  }
  std::erase_if(buttons_, [](const VirtualButton& button) { return button.state.idle(); });
  for (VirtualAxis& axis : axes_) {
    axis.value = std::exchange(axis.next, 0.0f);
  }
  // Nothing is lost, as Axis reads a missing entry as 0.
  std::erase_if(axes_, [](const VirtualAxis& axis) { return axis.value == 0; });
}

void Input::Dispatch(const InputEvent& event) {
  // Wheel, text and composition events go no further than the filter.
  const bool taken = filter && filter(event);
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    const auto index = static_cast<std::size_t>(key->key);
    // A release always gets through, or a key held while a menu opens would stay held.
    if (!taken || !key->pressed) {
      SetKey(key->key, key->pressed);
    }
    // A held key repeats its press; only the first counts.
    if (taken && key->pressed && !std::exchange(takenHeld_[index], true)) {
      // A taken press counts only if the game does not already hold the key. The mark lasts until
      // the next BeginFrame.
      takenDown_[index] = keys_[index].holders == 0;
    }
    if (!key->pressed) {
      takenHeld_[index] = false;
    }
  } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
    Track(*pointer, taken);
  }
}

void Input::SetKey(Key key, bool pressed) {
  Switch& state = keys_[static_cast<int>(key)];
  // Drops repeats and stray releases, so a key has at most one holder and its bound buttons get
  // matching presses and releases.
  if (pressed == (state.holders > 0)) {
    return;
  }
  keysBusy_ = true;
  pressed ? state.Press() : state.Release();
  for (const Binding& binding : bindings_) {
    if (binding.key == key) {
      pressed ? PressButton(binding.button) : ReleaseButton(binding.button);
    }
  }
}

void Input::Track(const PointerEvent& event, bool taken) {
  // One pointer drags at a time, and others are ignored until it lets go. Only the press can be
  // taken: once begun, a drag follows its pointer even over things that take the event.
  if (event.action == PointerEvent::Action::Press && !taken && !drag_) {
    drag_ = Drag{event.pointer, event.position};
    SetKey(Key::MouseLeft, true);
  }
  if (!drag_ || drag_->pointer != event.pointer) {
    return;
  }
  // Measures from the pointer's previous event, so the steps of one frame sum to its whole
  // movement. A release adds its last step before the drag ends.
  const Vec2 speed = DragSpeed(event.position - std::exchange(drag_->position, event.position));
  MoveAxis(dragHorizontal_, speed.x * dragGain_);
  MoveAxis(dragVertical_, speed.y * dragGain_);
  if (event.action == PointerEvent::Action::Release) {
    drag_.reset();
    SetKey(Key::MouseLeft, false);
  }
}

}  // namespace engine
