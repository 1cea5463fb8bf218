/*
 * Sets up one object that carries the intro's logic, cursor, sound and film, and a canvas with a
 * black backdrop on which the film is shown.
 */
#include "scenes/intro.h"

#include "engine/audio/audio_source.h"
#include "game/frontend/widgets/cursor.h"
#include "game/frontend/widgets/prepare_video.h"
#include "game/session/intro.h"
#include "scenes/kit/kit.h"

namespace quibbet::scenes {

void BuildIntroScene(World& world) {
  Object& intro = world.Create("Intro");
  intro.Add<Intro>();
  intro.Add<cursor>().cursorrr = Art("cursor").picture;
  intro.engine().Service<Screen>().icon = Art("app_icon").picture;
  auto& sting = intro.Add<AudioSource>();
  sting.clip = Sound("sfx/intro");
  sting.playOnEnable = true;

  Object& backdrop = AddPanel(AddCanvas(world, "Canvas"), "Backdrop", Fill(), {}, {0, 0, 0});
  auto& player = intro.Add<VideoPlayer>();
  // The player shows its film on this picture, which holds the still logo to begin with.
  player.target = AddPicture(backdrop, "Film", Sized(800, 360), Art("logo"));
  player.clip = Art("ui/intro.gif").picture;
  player.loop = false;
  player.playOnEnable = true;
  intro.Add<PrepareVideo>();
}

}  // namespace quibbet::scenes
