/*
 * Shows the conversation of a scene and ties its input field to a chat. Show keeps the latest
 * messages and rebuilds the whole text from them, while AppendMessage splits each into a sender,
 * added as markup, and the rest, added literally. Init connects the field's events to the
 * ChatNetwork that sends what was typed.
 */
#include "game/comms/chat/chat_arayuz.h"

#include "game/comms/chat/chat_network.h"
#include "game/comms/chat/chat_text.h"
#include "game/table/manager.h"

namespace quibbet {
namespace {

// A tag cannot reach from one run into the next, so ending the run at each '<' keeps a name from holding one.
void AppendSender(Text& text, std::string_view sender) {
  for (std::size_t end; (end = sender.find('<')) != std::string_view::npos; sender.remove_prefix(end + 1)) {
    // Each run opens the colour anew: "[a<b]" is added as "[a<" and then "b]".
    text.AppendRich(fmt::format("{}{}", kSenderTag, sender.substr(0, end + 1)));
  }
  text.AppendRich(fmt::format("{}{}{}", kSenderTag, sender, kSenderClosing));
}

void AppendMessage(Text& text, std::string_view message) {
  text.Append("\n");
  const std::size_t closing = message.find(kSenderClosing);
  // Without both the tag and the closing, the whole message is added literally.
  if (message.starts_with(kSenderTag) && closing != std::string_view::npos) {
    AppendSender(text, message.substr(kSenderTag.size(), closing - kSenderTag.size()));
    message.remove_prefix(closing + kSenderClosing.size());
  }
  text.Append(message);
}

}  // namespace

void ChatArayuz::OnAwake() {
  InstanceOf<ChatArayuz>() = this;
  inputField->characterLimit = kLongestTypedText;
}

void ChatArayuz::Init(ChatNetwork& chat) {
  chatNetwork = chat;
  inputField->onFocus.Add(chat, [] {
    if (Manager* match = Manager::Instance()) {
      match->Chatting = true;
    }
  });
  inputField->onEndEdit.Add(chat, [&chat](const std::string& value) { chat.InputMessageDone(value); });
  // ChatNetwork::OnUpdate calls Init only while this is false, so the handlers are not added again
  // every frame.
  inited = true;
}

void ChatArayuz::Show(std::string message) {
  messages_.push_back(std::move(message));
  if (messages_.size() > kKeptMessages) {
    messages_.pop_front();
  }
  chatText->SetText("");
  for (const std::string& kept : messages_) {
    AppendMessage(*chatText, kept);
  }
  messageShown();
}

}  // namespace quibbet
