#pragma once

#include <string>
#include <vector>

#include "engine/net/network_behaviour.h"
#include "engine/ui/text_input.h"
#include "game/prelude.h"

namespace quibbet {

class ChatArayuz;

/// A participant's text chat, on the player object. The server masks banned words and passes each message on
/// to everyone. The panel changes with the scene and may be missing, so it is looked up before each use.
class ChatNetwork : public NetworkBehaviour {
 public:
  ServerCall<std::string> CmdSendMessage{Number(0), &ChatNetwork::OnSendMessage};
  ObserversCall<std::string> RpcHandleMessage{Number(1), &ChatNetwork::OnHandleMessage};

  // The panel's members, as last looked up.
  Handle<Text> chatText;
  Handle<TextInput> inputField;
  Handle<Object> canvas;
  /// A typed message is being sent.
  bool chaton = false;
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
  ChatArayuz* FindPanel();
  Routine CloseTimer();

  std::vector<std::string> bannedwordsarray;
  RoutineId closing_{};
};

}  // namespace quibbet
