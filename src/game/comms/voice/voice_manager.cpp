/*
 * Keeps the state of the voice switches and shows it on the buttons. OnAwake sets the starting
 * state and hooks up the clicks; each toggle flips its flag and calls ShowSwitches, which redraws
 * everything from the flags. A microphone click without the permission toggles only from the
 * request's callback.
 */
#include "game/comms/voice/voice_manager.h"

#include "engine/host/permissions.h"
#include "game/session/custom_network_manager.h"

namespace quibbet {

void VoiceManager::OnAwake() {
  InstanceOf<VoiceManager>() = this;
  if (CustomNetworkManager::isOfflineMode()) {
    btnGroup->alpha = 0;
    btnGroup->interactable = false;
    btnGroup->blocksPointer = false;  // or unseen buttons would swallow the drags that turn the head
  }
  // The microphone starts on only if it is already allowed. Otherwise it starts off, so the toggle
  // that follows a grant turns it on.
  micPermission = MicEnabled = engine().Service<Permissions>().IsGranted(kMicrophonePermission);
  speakerBtn->onClick.Add(*this, [this] { ToggleSpeaker(); });
  micBtn->onClick.Add(*this, [this] { OnMicButton(); });
  ShowSwitches();
}

void VoiceManager::OnMicButton() {
  const Permissions& permissions = engine().Service<Permissions>();
  if (permissions.IsGranted(kMicrophonePermission)) {
    ToggleMic();
    return;
  }
  permissions.Request(kMicrophonePermission, this, [this] {
    micPermission = true;
    ToggleMic();
  });
}

void VoiceManager::ToggleMic() {
  MicEnabled = !MicEnabled;
  ShowSwitches();
}

void VoiceManager::ToggleSpeaker() {
  SpeakerEnabled = !SpeakerEnabled;
  ShowSwitches();
}

void VoiceManager::ShowSwitches() {
  // The flag is the index into the pair: false picks element 0, true element 1.
  micBtn->target->sprite = micSprites[MicEnabled];
  PushToTalkBtn->visible = PushToTalkBtn->active = MicEnabled;
  HoldToTalkText->SetEnabled(MicEnabled);
  speakerBtn->target->sprite = speakerSprites[SpeakerEnabled];
}

}  // namespace quibbet
