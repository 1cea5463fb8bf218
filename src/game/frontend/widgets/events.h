#pragma once

#include "engine/ui/event_trigger.h"
#include "game/prelude.h"

namespace quibbet {

/// The event trigger under the name that the game's scenes use.
class Events : public EventTrigger {};

}  // namespace quibbet
