#pragma once

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace quibbet {

class PlayerStats;

/// A seated character's gun: its sounds and its muzzle effect. The gun goes for good when the seat dies.
class Revolver : public Component {
 public:
  Handle<Object> Gun;
  Handle<Object> FireFx;
  Handle<AudioSource> audioSource;
  /// The shot has a source of its own, so that no other sound cuts it off.
  Handle<AudioSource> FireSource;
  AudioClipRef fireclip;
  AudioClipRef emptyclip;
  AudioClipRef Lockclip;
  AudioClipRef ReloadClip;
  AudioClipRef DropClip;

  void LockSfx() { audioSource->Play(Lockclip); }
  void DropSfx() { audioSource->Play(DropClip); }
  void EmptySfx() { audioSource->Play(emptyclip); }
  void FireSfx() { FireSource->Play(fireclip); }
  void ReloadSfx();

 private:
  void OnAwake() override;
  void OnUpdate() override;

  Handle<PlayerStats> stats_;
};

}  // namespace quibbet
