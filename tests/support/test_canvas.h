#pragma once

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace support {

/// A fixture with an empty canvas in a window of the reference size.
class CanvasTest : public testing::Test {
 protected:
  /// A child with its centre at `offset` from its parent's.
  static engine::Object& Rect(engine::Object& parent, std::string name, engine::Vec2 offset = {0, 0},
                              engine::Vec2 size = {200, 60}) {
    engine::Object& child = parent.CreateChild(std::move(name));
    child.Add<engine::RectTransform>().Place(engine::anchor::kCenter, offset, size);
    return child;
  }

  std::string Selected() const { return events.selected() != nullptr ? events.selected()->name() : ""; }

  TestEngine engine;
  engine::EventSystem& events = engine.Service<engine::EventSystem>();
  engine::Object& root = engine.world().Create("Canvas");
  engine::Canvas& canvas = root.Add<engine::Canvas>();
};

}  // namespace support
