#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/keys.h"
#include "engine/scene/object.h"

// Works an engine as a player would, through its input events. Each step of a gesture takes a frame.
namespace support {

/// Clicks the middle of an object. Fails, without clicking, when it is hidden, off the screen or covered.
testing::AssertionResult Click(engine::Object& object);
/// The same for the first object of that name that a pointer can reach.
testing::AssertionResult Click(engine::Engine& engine, std::string_view name);
void ClickAt(engine::Engine& engine, engine::Vec2 pixel);

/// Presses at one pixel, moves evenly to the other over so many frames, and lets go.
void Drag(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to, int frames = 4);

void PressKey(engine::Engine& engine, engine::Key key);
void TypeText(engine::Engine& engine, std::string_view text);

/// The window pixel in the middle of an object of a canvas.
engine::Vec2 CenterOf(const engine::Object& object);

/// Every text on the screen as it is drawn, from back to front.
std::vector<std::string> ShownTexts(engine::Engine& engine);

}  // namespace support
