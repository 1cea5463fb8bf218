#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace quibbet::samples {

/// Plays one of its clips on its object's source, over whatever that is playing.
class RandomAudioClipPlayer : public Component {
 public:
  std::vector<AudioClipRef> _clips;

  void PlayRandomClip() {
    if (!_clips.empty()) {
      _audioSource->PlayOneShot(random().Pick(_clips));
    }
  }

 private:
  void OnStart() override { _audioSource = object().Get<AudioSource>(); }

  Handle<AudioSource> _audioSource;
};

}  // namespace quibbet::samples
