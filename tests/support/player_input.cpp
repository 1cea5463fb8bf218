#include "support/player_input.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "support/test_engine.h"

namespace support {
namespace {

using namespace engine;
using Action = PointerEvent::Action;

void FeedAndStep(Engine& engine, InputEvent event) {
  engine.Service<Input>().Feed(std::move(event));
  engine.Step(TestEngine::kFrame);
}

// Animators move the panels, and do so only when asked.
void BringUpToDate(Engine& engine) {
  engine.MakeCurrent();
  engine.world().Wake();
  ApplyPoses(engine);
}

testing::AssertionResult Reachable(const Object& object) {
  if (!object.activeInHierarchy()) {
    return testing::AssertionFailure() << object.name() << " is switched off";
  }
  const Vec2 pixel = CenterOf(object);
  const Resolution window = object.engine().Service<Screen>().window;
  if (!Frame{Vec2(window.width, window.height)}.Contains(pixel)) {
    return testing::AssertionFailure() << object.name() << " is off the screen";
  }
  const Object* hit = object.engine().Service<EventSystem>().HitTest(pixel);
  if (hit != &object) {
    return testing::AssertionFailure()
           << "a click on " << object.name() << " hits " << (hit != nullptr ? hit->name() : "nothing");
  }
  return testing::AssertionSuccess();
}

}  // namespace

testing::AssertionResult Click(Object& object) {
  BringUpToDate(object.engine());
  testing::AssertionResult result = Reachable(object);
  if (result) {
    ClickAt(object.engine(), CenterOf(object));
  }
  return result;
}

testing::AssertionResult Click(Engine& engine, std::string_view name) {
  BringUpToDate(engine);
  testing::AssertionResult result = testing::AssertionFailure()
                                    << "no control called " << name << " is shown";
  for (const Widget* widget : engine.world().FindAll<Widget>()) {
    if (widget->object().name() == name && (result = Click(widget->object()))) {
      break;
    }
  }
  return result;
}

void ClickAt(Engine& engine, Vec2 pixel) {
  Drag(engine, pixel, pixel, 0);
}

void Drag(Engine& engine, Vec2 from, Vec2 to, int frames) {
  FeedAndStep(engine, PointerEvent{Action::Press, from});
  for (int frame = 1; frame <= frames; ++frame) {
    FeedAndStep(engine, PointerEvent{Action::Move, glm::mix(from, to, static_cast<float>(frame) / frames)});
  }
  FeedAndStep(engine, PointerEvent{Action::Release, to});
}

void PressKey(Engine& engine, Key key) {
  FeedAndStep(engine, KeyEvent{key, true});
  FeedAndStep(engine, KeyEvent{key, false});
}

void TypeText(Engine& engine, std::string_view text) {
  FeedAndStep(engine, TextEvent{std::string(text)});
}

Vec2 CenterOf(const Object& object) {
  const std::optional<Frame> frame = FrameOf(object);
  return frame ? frame->screenCenter() : Vec2(-1);
}

std::vector<std::string> ShownTexts(Engine& engine) {
  BringUpToDate(engine);
  std::vector<std::string> texts;
  for (const DrawItem& item : BuildDrawList(engine)) {
    if (const auto* text = std::get_if<TextShape>(&item.shape)) {
      texts.push_back((*text)->block.text);
    }
  }
  return texts;
}

}  // namespace support
