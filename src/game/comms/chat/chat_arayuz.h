#pragma once

#include <deque>
#include <string>

#include "engine/ui/text_input.h"
#include "game/prelude.h"

namespace quibbet {

class ChatNetwork;

/// A scene's chat panel: the conversation, which is lost with the scene, and the field to type in.
class ChatArayuz : public Component {
 public:
  /// Older messages are forgotten, so that drawing the conversation never takes long.
  static constexpr std::size_t kKeptMessages = 30;

  static ChatArayuz* instance() { return InstanceOf<ChatArayuz>().Get(); }

  Handle<Text> chatText;
  Handle<TextInput> inputField;
  Handle<Object> canvas;
  /// A chat has been bound to the input field.
  bool inited = false;
  Handle<ChatNetwork> chatNetwork;

  /// Raised after a message has been added.
  Event<> messageShown;

  /// Has that chat send what is typed.
  void Init(ChatNetwork& chat);
  /// Adds a line. Only the tag around the sender's name is read as one.
  void Show(std::string message);

 private:
  void OnAwake() override;

  std::deque<std::string> messages_;
};

}  // namespace quibbet
