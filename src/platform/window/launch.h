#pragma once

#include <functional>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace platform {

/// The main function of a program with a window. It adds --version, --data-dir, --window and --fullscreen to
/// the program's own options, parses them all, and runs the engine that `setUp` has prepared. What goes wrong
/// is told in one line. Returns the exit status.
int Launch(CLI::App& commandLine, int argc, char** argv, const std::function<void(engine::Engine&)>& setUp);

}  // namespace platform
