#pragma once

#include <array>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/prelude.h"

namespace quibbet {

inline constexpr std::string_view kMicrophonePermission = "android.permission.RECORD_AUDIO";

/// The microphone and speaker switches of a match. They are not saved, and offline they are out of sight.
class VoiceManager : public Component {
 public:
  static VoiceManager* Instance() { return InstanceOf<VoiceManager>().Get(); }

  /// The microphone permission has been seen granted.
  bool micPermission = false;
  std::array<Sprite, 2> micSprites;      // off, on
  std::array<Sprite, 2> speakerSprites;  // off, on
  /// Each switch shows its sprite on its target.
  Handle<Button> micBtn;
  Handle<Button> speakerBtn;
  Handle<TouchButton> PushToTalkBtn;
  bool MicEnabled = false;
  bool SpeakerEnabled = true;
  Handle<Text> HoldToTalkText;
  Handle<CanvasGroup> btnGroup;

  /// Where a voice transport would start. This edition has none.
  void EnableMurmex() {}

 private:
  void OnAwake() override;

  void OnMicButton();
  void ToggleMic();
  void ToggleSpeaker();
  void ShowSwitches();
};

}  // namespace quibbet
