/*
 * Starts the game itself: Launch is given a function that loads the edition's settings into the
 * engine and then sets up the game.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "game/edition/edition_settings.h"
#include "platform/window/launch.h"
#include "scenes/game_setup.h"

int main(int argc, char** argv) {
  CLI::App commandLine("A bluffing game for four seats.", "quibbet");
  return platform::Launch(commandLine, argc, argv, [](engine::Engine& engine) {
    quibbet::LoadEditionSettings(engine);
    quibbet::scenes::SetUpGame(engine);
  });
}
