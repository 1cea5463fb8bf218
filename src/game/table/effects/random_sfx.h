#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace quibbet {

/// The room's noises: one of its clips, 7 to 14 seconds after the last has ended.
class RandomSfx : public Component {
 public:
  std::vector<AudioClipRef> Clips;
  Handle<AudioSource> source;  // taken from this object
  bool waiting = false;

 private:
  void OnStart() override { source = object().Get<AudioSource>(); }
  void OnUpdate() override;
  Routine PlayAfterPause();
};

}  // namespace quibbet
