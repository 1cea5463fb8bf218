// The input is both the career's file and the preferences'. The game must start and get to the table on them.

#include <fstream>

#include <nlohmann/json.hpp>

#include "autoplay/autopilot.h"
#include "engine/storage/files.h"
#include "fuzz/harness.h"
#include "fuzz/mutators.h"
#include "game/frontend/progression/database_manager.h"
#include "game/table/manager.h"
#include "scenes/game_setup.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;

void PlayOn(const std::filesystem::path& dataDir) {
  support::TestEngine game({.dataDir = dataDir});
  scenes::SetUpGame(game);
  autoplay::Autopilot player(game, GameMode::QuibbetsDeck, autoplay::PlayerStyle::Random, 0);
  while (Manager::Instance() == nullptr || !Manager::Instance()->GameStarted) {
    fuzz::Require(game.clock().now() < 60, "the table can be reached");
    player.Act(fuzz::kFrame);
    game.Step(fuzz::kFrame);
  }
  for (int frame = 0; frame < 4; ++frame) {
    game.Step(fuzz::kFrame);
  }
  DatabaseManager::instance()->AddWins();
  fuzz::Present(game);
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content = fuzz::AsText(data, size);
  const support::TempDir folder;
  const auto stores = {folder.path() / "save.json", folder.path() / "preferences.json"};
  for (const auto& store : stores) {
    std::ofstream(store) << content;
  }

  // What is no JSON at all is set aside before the game sees any of it, and is not worth a game's time.
  if (nlohmann::json::accept(content)) {
    PlayOn(folder.path());
  } else {
    support::TestEngine game({.dataDir = folder.path()});
    game.world().Instantiate("Career", [](Object& root) { root.Add<DatabaseManager>(); });
    fuzz::Require(ReadFile(folder.path() / "save.json.unreadable-1") == content, "a damaged file is kept");
  }

  support::TestEngine next({.dataDir = folder.path()});
  next.world().Instantiate("Career", [](Object& root) { root.Add<DatabaseManager>(); });
  fuzz::Require(next.warnings.empty() && next.errors.empty(), "the next launch finds sound files");
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  return fuzz::MutateJson(data, size, maxSize, seed);
}
