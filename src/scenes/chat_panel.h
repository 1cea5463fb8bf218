#pragma once

#include "scenes/kit/layout.h"

namespace quibbet::scenes {

/// The text chat, at `offset` from the canvas's top left corner: a round button, which T presses too, the
/// input that opens in its place, and under them the conversation, which fades when nothing is said. While it
/// is closed only the button takes pointers.
Object& AddChatPanel(Object& canvas, Vec2 offset);

}  // namespace quibbet::scenes
