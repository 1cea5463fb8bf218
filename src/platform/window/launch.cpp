/*
 * Turns a command line into a running application. The options are added and parsed first, then
 * the engine is built from them, prepared by the caller's setUp and run until it quits. Runtime
 * errors from any of the later steps end in one line on stderr and a failing status.
 */
#include "platform/window/launch.h"

#include <random>
#include <sstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/window/application.h"
#include "platform/window/desktop.h"

namespace platform {
namespace {

engine::Resolution ParseSize(const std::string& text) {
  constexpr int kLargestSide = 8192;
  engine::Resolution size;
  char times = 0;
  std::istringstream stream(text);
  stream >> size.width >> times >> size.height;
  // Reaching the end rules out trailing text: 1280x720 passes and 1280x720px does not. A side of
  // 8192 is still allowed.
  if (stream.fail() || !stream.eof() || times != 'x' || std::min(size.width, size.height) <= 0 ||
      std::max(size.width, size.height) > kLargestSide) {
    throw CLI::ValidationError("--window", "give a width and a height in pixels, such as 1280x720");
  }
  return size;
}

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

int Launch(CLI::App& commandLine, int argc, char** argv, const std::function<void(engine::Engine&)>& setUp) {
  const std::string program = commandLine.get_name();
  WindowOptions window;
  std::string dataDir;
  commandLine.set_version_flag("--version", program + " " QUIBBET_VERSION);
  commandLine.add_option("--data-dir", dataDir, "Where settings and the career are kept")->type_name("DIR");
  commandLine
      .add_option_function<std::string>(
          "--window", [&](const std::string& text) { window.size = ParseSize(text); },
          "The window's size (default 1280x720)")
      ->type_name("WxH");
  commandLine.add_flag("--fullscreen", window.fullscreen, "Cover the whole desktop");
  // This macro returns from Launch on a bad option, and also after --help or --version, so no
  // window opens for those.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    Application application(
        window, {.seed = FreshSeed(),
                 .dataDir = dataDir.empty() ? UserDataFolder(program) : std::filesystem::path(dataDir),
                 .language = SystemLanguage(),
                 .logSink = ConsoleLog()});
    setUp(application.engine());
    application.Run();
  } catch (const std::runtime_error& error) {
    // The application has been destroyed by now, so its window is gone before the message appears.
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace platform
