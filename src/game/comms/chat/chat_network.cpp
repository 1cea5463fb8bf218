#include "game/comms/chat/chat_network.h"

#include "engine/core/text.h"
#include "game/comms/chat/chat_arayuz.h"
#include "game/comms/chat/chat_text.h"
#include "game/session/player_object_controller.h"
#include "game/table/manager.h"

namespace quibbet {

void ChatNetwork::OnStart() {
  if (bannedwords.empty()) {
    bannedwords = Trim(engine().assets().Load<TextAsset>(kBannedWordsFile)->text);
  }
  bannedwordsarray = Split(bannedwords, ',');
}

// Offline the bots' chats are owned too, and would take the panel from the human.
void ChatNetwork::OnUpdate() {
  if (ChatArayuz* panel = ChatArayuz::instance(); panel != nullptr && !panel->inited && IsLocalHuman()) {
    panel->Init(*this);
  }
}

bool ChatNetwork::IsLocalHuman() const {
  return Contains(object().name(), kLocalPlayerName);
}

void ChatNetwork::InputMessageDone(const std::string&) {
  if (!IsLocalHuman()) {
    return;
  }
  // The editing also ends when the panel goes with its scene, and that is no wish to send half a line.
  if (const ChatArayuz* panel = ChatArayuz::instance(); panel != nullptr && panel->inputField->live()) {
    Send();
  }
  if (Manager* match = Manager::Instance()) {
    match->Chatting = false;
  }
}

void ChatNetwork::Send() {
  const ChatArayuz* panel = ChatArayuz::instance();
  if (panel == nullptr || Trim(panel->inputField->text()).empty()) {
    return;
  }
  if (!isClient()) {
    LogWarning("The message was not sent: the client is not active.");
    return;
  }
  CmdSendMessage(
      ComposeMessage(object().Get<PlayerObjectController>()->PlayerName.value(), panel->inputField->text()));
  panel->inputField->SetText("");
}

std::string ChatNetwork::Sansur(std::string message) const {
  return MaskWords(std::move(message), bannedwordsarray);
}

void ChatNetwork::OnSendMessage(const std::string& message) {
  RpcHandleMessage(Sansur(TidyMessage(message)));
}

void ChatNetwork::OnHandleMessage(const std::string& message) {
  if (ChatArayuz* panel = ChatArayuz::instance()) {
    panel->Show(TidyMessage(message));
  }
}

}  // namespace quibbet
