#pragma once

#include "game/prelude.h"

namespace quibbet::scenes {

/// Lays a soft shadow on the table under a point of `caster`. It fades as that point rises or leaves the
/// table. `root` is the puppet's, and must have its animator already: shadows are posed after it, and only
/// for drawing.
void AddTableShadow(Object& root, Object& caster, float diameter, Vec3 point = {});

}  // namespace quibbet::scenes
