#include "scenes/game_setup.h"

#include "game/controls.h"
#include "game/edition/example_pelta.h"
#include "game/frontend/progression/database_manager.h"
#include "game/session/intro.h"
#include "game/session/scene_names.h"
#include "scenes/session_root.h"

namespace quibbet::scenes {

void SetUpGame(Engine& engine) {
  BindControls(engine.Service<Input>());
  Scenes& scenes = engine.scenes();
  scenes.Register(std::string(kIntroScene), [](World& world) { world.Create("Intro").Add<Intro>(); });
  scenes.Register(std::string(kMenuScene), [](World&) {});
  scenes.LoadNow(kIntroScene);

  World& world = engine.world();
  world.Instantiate("DatabaseManager", [](Object& root) { root.Add<DatabaseManager>(); });
  world.Instantiate("ExamplePelta", [](Object& root) { root.Add<ExamplePelta>(); });
  CreateSessionRoot(world);
}

}  // namespace quibbet::scenes
