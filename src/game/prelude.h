#pragma once

#include "engine/engine.h"

// The game is written in the engine's vocabulary.
namespace quibbet {
using namespace engine;
}  // namespace quibbet
