#pragma once

#include "scenes/kit/layout.h"

namespace quibbet::scenes {

/// The text chat. A round button at the left end of `line`, which T presses too, opens the input over the
/// whole of it. The conversation grows to fill its own place, which must have a fixed size, and fades when
/// nothing is said. While the chat is closed only the button takes pointers.
Object& AddChatPanel(Object& canvas, const Place& line, const Place& conversation);

}  // namespace quibbet::scenes
