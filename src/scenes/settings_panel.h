#pragma once

#include "scenes/kit/controls.h"

namespace quibbet::scenes {

/// The volumes, the look speed and the quality level, each applied and stored as it changes. The caller adds
/// the way out.
Dialog AddSettingsDialog(Object& canvas, std::string name);

}  // namespace quibbet::scenes
