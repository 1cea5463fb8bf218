/*
 * Turns the owner's talk button into the `pushing` flag, frame by frame. OnUpdate reads the
 * match's voice settings and the button, and OnTalkButton changes the flag at once or, without the
 * microphone permission, from the callback of the request.
 */
#include "game/comms/voice/voice_chat.h"

#include "engine/host/permissions.h"
#include "engine/input/input.h"
#include "game/comms/voice/voice_manager.h"
#include "game/controls.h"
#include "game/table/manager.h"

namespace quibbet {

void VoiceChat::OnUpdate() {
  const Manager* match = isOwner() ? Manager::Instance() : nullptr;
  if (match == nullptr) {
    return;
  }
  if (match->microphone) {
    match->microphone->object().parent()->SetActive(match->VoiceChatOn);
  }
  if (!match->VoiceChatOn) {
    return;
  }

  const Input& input = engine().Service<Input>();
  // Toggle mode needs the moment of the press, since a held button would flip `pushing` on every
  // frame.
  const bool pressed = match->PushToTalkOn ? input.ButtonHeld(kTalkButton) : input.ButtonDown(kTalkButton);
  // Release is handled before InputTaken is asked, so letting go ends held talk even while the
  // input is taken elsewhere.
  if (match->PushToTalkOn && !pressed) {
    pushing = false;
  } else if (pressed && !match->InputTaken()) {
    OnTalkButton(match->PushToTalkOn);
  }
}

void VoiceChat::OnTalkButton(bool pushToTalk) {
  const auto talk = [this, pushToTalk] { pushing = pushToTalk || !pushing; };
  const Permissions& permissions = engine().Service<Permissions>();
  if (permissions.IsGranted(kMicrophonePermission)) {
    talk();
    return;
  }
  permissions.Request(kMicrophonePermission, this, [talk] {
    if (VoiceManager* switches = VoiceManager::Instance()) {  // the match may be over by the answer
      switches->EnableMurmex();
      switches->micPermission = true;
    }
    talk();
  });
}

}  // namespace quibbet
