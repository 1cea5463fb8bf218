#pragma once

#include "engine/audio/audio_source.h"
#include "engine/net/network_behaviour.h"
#include "game/prelude.h"

namespace quibbet {

/// Opens a character's mouth with the loudness of what it says, on the peer that owns it.
class FaceAnimator : public NetworkBehaviour {
 public:
  int SampleWindow = 64;
  Handle<AudioSource> source;
  float MaxScale = 0;  // degrees at full loudness
  float MinScale = 0;  // degrees in a silent stretch of a line
  Handle<Object> Mouth;
  float Sensivity = 1;  // the gain on the loudness

  /// The mean size of the `SampleWindow` samples before that position; 0 when there are not that many.
  float GetLoudness(int clipposition, const AudioClip& clip) const;

 private:
  void OnUpdate() override;
  float MouthAngle() const;
};

}  // namespace quibbet
