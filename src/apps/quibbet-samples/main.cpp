/*
 * Offers two windowed samples, dice and widgets, and a command-line tool that builds name
 * libraries. Launch is handed the command line and a set-up function, which picks the sample by
 * asking which subcommand was parsed. The names tool never gets that far: its callback ends the
 * parsing with an exception.
 */
#include <map>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/render/screen.h"
#include "platform/window/launch.h"
#include "samples/samples.h"

namespace {

using namespace quibbet;

constexpr int kFrameRate = 60;

// It needs no window, so it ends the program from within the parsing.
void AddNamesCommand(CLI::App& commandLine) {
  static const std::map<std::string, NameLanguage> kLanguages = {{"chinese", NameLanguage::China},
                                                                 {"english", NameLanguage::English},
                                                                 {"korean", NameLanguage::Korea},
                                                                 {"japanese", NameLanguage::Japan}};
  CLI::App& names = *commandLine.add_subcommand("names", "Turn a raw list of names into a name library");
  const auto* source = names.add_option("source", "The raw list")->required()->check(CLI::ExistingFile);
  // The check admits only the keys of the map, so the lookup with at() in the callback finds its
  // entry.
  const auto* language =
      names.add_option("--language")->default_val("english")->check(CLI::IsMember(kLanguages));
  const auto* folder =
      names.add_option("--out", "The folder to write to")->default_val(".")->type_name("DIR");
  // Captures by value, because the option pointers are locals of this function and the callback
  // runs later, during parsing. The options themselves belong to the command line.
  names.callback([=] {
    try {
      fmt::print("{}\n", samples::MakeNameLibrary(source->as<std::string>(),
                                                  kLanguages.at(language->as<std::string>()),
                                                  folder->as<std::string>())
                             .string());
    } catch (const std::runtime_error& error) {
      fmt::print(stderr, "quibbet-samples: {}\n", error.what());
      throw CLI::RuntimeError(EXIT_FAILURE);
    }
    // Stays outside the try block: CLI11's exceptions derive from std::runtime_error, so the
    // handler above would take this one for a failure.
    throw CLI::Success();
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Samples and tools that stand beside the game.", "quibbet-samples");
  // Exactly one subcommand is required. Fallthrough lets --frames come after its name, as in "dice
  // --frames 100"; subcommands inherit this setting when they are added, so it is set first.
  commandLine.require_subcommand(1)->fallthrough();
  const CLI::App* dice = commandLine.add_subcommand("dice", "Throw two dice, in two dimensions");
  commandLine.add_subcommand("widgets", "Try the menu widgets and the bone tool");
  AddNamesCommand(commandLine);
  std::uint64_t frames = 0;
  commandLine.add_option("--frames", frames, "Close the window after this many frames")->type_name("N");

  return platform::Launch(commandLine, argc, argv, [&](Engine& engine) {
    engine.Service<Screen>().targetFrameRate = kFrameRate;
    // The names command has ended the program by now, so whatever is not dice is widgets.
    dice->parsed() ? samples::SetUpDiceSample(engine) : samples::SetUpWidgetSample(engine);
    engine.On(Phase::End, [&] {
      if (engine.clock().frame() == frames) {
        engine.RequestQuit();
      }
    });
  });
}
