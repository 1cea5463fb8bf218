/*
 * The HostLeave preference is zeroed first, because the coroutine started last replaces this scene
 * with the menu.
 */
#include "game/session/intro.h"

#include "game/session/scene_names.h"

namespace quibbet {

void Intro::OnStart() {
  engine().preferences().SetInt("HostLeave", 0);
  player = object().Get<VideoPlayer>();
  Start(LoadMenu());
}

Routine Intro::LoadMenu() {
  constexpr float kIntroTime = 1;
  co_await Seconds{kIntroTime};
  engine().scenes().Load(kMenuScene);
}

}  // namespace quibbet
