#include "game/comms/chat/chat_network.h"

#include "engine/core/text.h"
#include "game/comms/chat/chat_arayuz.h"
#include "game/comms/chat/chat_text.h"
#include "game/session/player_object_controller.h"
#include "game/table/manager.h"

namespace quibbet {
namespace {

constexpr double kCloseTime = 3;

}  // namespace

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

ChatArayuz* ChatNetwork::FindPanel() {
  ChatArayuz* panel = ChatArayuz::instance();
  if (panel != nullptr) {
    chatText = panel->chatText;
    inputField = panel->inputField;
    canvas = panel->canvas;
  }
  return panel;
}

void ChatNetwork::InputMessageDone(const std::string&) {
  if (!IsLocalHuman()) {
    return;
  }
  chaton = true;
  // The editing also ends when the panel goes with its scene, and that is no wish to send half a line.
  if (FindPanel() != nullptr && inputField->live() && !Trim(inputField->text()).empty()) {
    Send();
  }
  chaton = false;
  if (Manager* match = Manager::Instance()) {
    match->Chatting = false;
  }
  Stop(closing_);
  closing_ = Start(CloseTimer());
}

// The panel stays as it is: how long a conversation is shown is the scene's business.
Routine ChatNetwork::CloseTimer() {
  co_await Seconds{kCloseTime};
  if (!chaton) {
    FindPanel();
  }
}

void ChatNetwork::Send() {
  if (!isClient()) {
    LogWarning("The message was not sent: the client is not active.");
    return;
  }
  if (FindPanel() == nullptr || Trim(inputField->text()).empty()) {
    return;
  }
  CmdSendMessage(
      ComposeMessage(object().Get<PlayerObjectController>()->PlayerName.value(), inputField->text()));
  inputField->SetText("");
}

std::string ChatNetwork::Sansur(std::string message) const {
  return MaskWords(std::move(message), bannedwordsarray);
}

void ChatNetwork::OnSendMessage(const std::string& message) {
  RpcHandleMessage(Sansur(TidyMessage(message)));
}

void ChatNetwork::OnHandleMessage(const std::string& message) {
  if (ChatArayuz* panel = FindPanel()) {
    panel->Show(TidyMessage(message));
  }
}

}  // namespace quibbet
