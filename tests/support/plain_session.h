#pragma once

#include "engine/engine.h"

namespace support {

/// Sets an engine up for tests of the session alone, and opens an empty menu: the real session root and
/// edition object, a four-seat lobby of bare objects, player objects
/// with six bare skins, and a table scene with nothing but a networked "Manager".
void SetUpPlainSession(engine::Engine& engine);

}  // namespace support
