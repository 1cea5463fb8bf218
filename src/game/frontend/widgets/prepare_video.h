#pragma once

#include "engine/render/video_player.h"
#include "game/prelude.h"

namespace quibbet {

/// Has the video player on its object load its clip early, so that playing it starts without a delay.
class PrepareVideo : public Component {
 public:
  Handle<VideoPlayer> player;

 private:
  void OnStart() override {
    player = object().Get<VideoPlayer>();
    player->Prepare();
  }
};

}  // namespace quibbet
