#pragma once

#include "game/comms/voice/steam_voice_chat_peer.h"
#include "game/comms/voice/voice_rows.h"
#include "game/table/manager.h"
#include "scenes/kit/layout.h"

namespace quibbet::scenes {

inline constexpr Vec2 kVoiceControlsSize{148, 200};

/// For the heads-up display: the microphone and speaker switches over the talk button, which is given to the
/// match controller as its `microphone`. Offline none of it shows. Also creates the voice system's set-up
/// object.
Object& AddVoiceControls(Object& parent, const Place& place, Manager& match);

/// For the pause menu: a column of the match controller's two voice settings, each kTouchSize high, and below
/// them the list that takes a row for each remote voice. Best at least 360 wide.
Object& AddVoiceSettings(Object& parent, const Place& place, Manager& match);

/// One remote player's voice, under the list's `voicesparent`: a source that plays what its peer is fed. This
/// is where a voice transport would hand in its packets; the list gives it a row when it next looks.
SteamVoiceChatPeer& AddRemoteVoice(VoiceChatManager& list, std::string name);

}  // namespace quibbet::scenes
