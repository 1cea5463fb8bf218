#pragma once

#include "engine/render/video_player.h"
#include "game/prelude.h"

namespace quibbet {

/// The intro scene: resets the host-left notice and moves on to the menu after a second.
class Intro : public Component {
 public:
  /// The video player on the same object.
  Handle<VideoPlayer> player;

 private:
  void OnStart() override;
  Routine LoadMenu();
};

/// Marks the object that stands for the host. It has no behaviour.
class HostMan : public Component {};

}  // namespace quibbet
