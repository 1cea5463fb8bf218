#pragma once

#include <string>
#include <vector>

#include "engine/net/network_behaviour.h"
#include "game/prelude.h"

namespace quibbet {

/// A participant's text chat, on the player object. The server masks banned words and passes each message on
/// to everyone. It holds nothing of the panel, which changes with the scene and may be missing.
class ChatNetwork : public NetworkBehaviour {
 public:
  ServerCall<std::string> CmdSendMessage{Number(0), &ChatNetwork::OnSendMessage};
  ObserversCall<std::string> RpcHandleMessage{Number(1), &ChatNetwork::OnHandleMessage};

  /// Entries between commas. Left empty, it is the built-in list.
  std::string bannedwords;

  /// The input field's editing has ended.
  void InputMessageDone(const std::string& value);
  /// Sends the input field's text, unless it is blank, and empties the field.
  void Send();
  /// The message with its banned entries masked.
  std::string Sansur(std::string message) const;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void OnSendMessage(const std::string& message);
  void OnHandleMessage(const std::string& message);
  bool IsLocalHuman() const;

  std::vector<std::string> bannedwordsarray;
};

}  // namespace quibbet
