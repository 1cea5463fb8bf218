/*
 * Takes the engine from bare to running: input bindings and stored settings first, then the scene
 * builders, then the intro, and last the objects that serve the whole run. Scenes are registered
 * as pairs of a name and a function, so that any of them can later be loaded by name alone.
 */
#include "scenes/game_setup.h"

#include "game/controls.h"
#include "game/edition/example_pelta.h"
#include "game/frontend/progression/database_manager.h"
#include "game/frontend/settings/screen_fit.h"
#include "game/frontend/settings/stored_settings.h"
#include "game/session/scene_names.h"
#include "scenes/credits.h"
#include "scenes/intro.h"
#include "scenes/lobby/lobby.h"
#include "scenes/menu/menu.h"
#include "scenes/session_root.h"
#include "scenes/table/table_scene.h"

namespace quibbet::scenes {

void SetUpGame(Engine& engine) {
  BindControls(engine.Service<Input>());
  ApplyStoredSettings(engine);
  Scenes& scenes = engine.scenes();
  scenes.Register(std::string(kIntroScene), BuildIntroScene);
  scenes.Register(std::string(kMenuScene), BuildMenuScene);
  scenes.Register(std::string(kCreditsScene), BuildCreditsScene);
  scenes.Register(std::string(kLobbyScene), BuildLobbyScene);
  scenes.Register(std::string(kTableScene), BuildTableScene);
  // Finds the intro by its name, so its Register call has to come before this.
  scenes.LoadNow(kIntroScene);

  World& world = engine.world();
  world.Instantiate("AutoQuality", [](Object& root) { root.Add<AutoQualitySettingsManager>(); });
  world.Instantiate("DatabaseManager", [](Object& root) { root.Add<DatabaseManager>(); });
  world.Instantiate("ExamplePelta", [](Object& root) { root.Add<ExamplePelta>(); });
  CreateNameServices(world);
  RegisterTablePlayers(CreateSessionRoot(world));
}

}  // namespace quibbet::scenes
