#pragma once

#include "engine/net/network_behaviour.h"
#include "game/prelude.h"

namespace quibbet {

/// Follows the owner's talk button during a match: held to talk, or pressed to start and again to stop.
class VoiceChat : public NetworkBehaviour {
 public:
  /// The player is talking. It is there for a voice transport to read.
  bool pushing = false;

 private:
  void OnUpdate() override;

  /// Starts or toggles talking, once the microphone is allowed.
  void OnTalkButton(bool pushToTalk);
};

}  // namespace quibbet
