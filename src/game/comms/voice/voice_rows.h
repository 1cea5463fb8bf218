#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace quibbet {

/// One row of the list of voices: a mute button and a volume slider for another player's voice.
class VoiceChatPrefab : public Component {
 public:
  Handle<AudioSource> voiceSource;
  Sprite voiceon;
  Sprite voiceoff;
  Handle<Image> voiceimage;
  Handle<Slider> voiceslider;
  bool muted = false;

  void ChangeMute();
  /// The slider's hook. Its value is applied every frame, so there is nothing to do.
  void ChangeVolume() {}

 private:
  void OnUpdate() override;
};

/// The list of voices, with a row under its own object for each.
class VoiceChatManager : public Component {
 public:
  /// Each of its children carries the audio source of one remote voice.
  Handle<Object> voicesparent;
  std::vector<Handle<VoiceChatPrefab>> myprefabs;
  /// Puts a VoiceChatPrefab on its root.
  Template voiceprefab;
  bool cancheckvoices = false;

  /// Gives the voices a moment to arrive, then lists them. For a voice transport to start.
  Routine waitforstartgame();
  /// Takes away the rows whose voice is gone.
  void CheckVoices();
};

}  // namespace quibbet
