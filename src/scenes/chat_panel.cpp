#include "scenes/chat_panel.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/comms/chat/chat_arayuz.h"
#include "scenes/kit/kit.h"
#include "scenes/strings/chat.h"

namespace quibbet::scenes {
namespace {

constexpr float kGap = 8;
constexpr float kTextSize = 21;
constexpr Insets kPadding{14, 8, 14, 10};

// In real seconds.
constexpr double kReadingTime = 8;
constexpr double kFadeTime = 1;

/// Shows the input in place of the chat button for as long as it is being edited.
class ChatOpener : public Component {
 public:
  ChatOpener(Button& button, Object& entry, TextInput& input)
      : button_(button), entry_(entry), input_(input) {}

  void Open() {
    entry_.SetActive(true);
    input_.Focus();
  }

 private:
  void OnUpdate() override {
    if (engine().Service<Input>().KeyDown(Key::T) && button_.usable() &&
        engine().Service<EventSystem>().KeysReach(button_.object())) {
      Open();
    }
    entry_.SetActive(input_.focused());
    button_.object().SetActive(!input_.focused());
  }

  // All three are this object's descendants.
  Button& button_;
  Object& entry_;
  TextInput& input_;
};

/// Fits its object to the last lines of the conversation, and fades it once they have been read.
class Conversation : public Widget {
 public:
  Conversation(ChatArayuz& chat, Vec2 largest) : chat_(chat), largest_(largest) {
    chat.messageShown.Add(*this, [this] { OnMessage(); });
  }

 private:
  void OnMessage() {
    constexpr float kEmptyFirstLine = 1.2f * kTextSize;
    const float height = chat_.chatText->PreferredSize(largest_.x - kPadding.total().x).y - kEmptyFirstLine;
    object().Get<RectTransform>()->size.y = std::min(height + kPadding.total().y, largest_.y);
    fadedAt_ = clock().realNow() + kReadingTime;
  }

  void Present(Presentation& presentation) override {
    if (chat_.inputField->focused() && !chat_.chatText->text().empty()) {
      fadedAt_ = clock().realNow() + kReadingTime;
    }
    presentation.alpha *=
        static_cast<float>(std::clamp((fadedAt_ - clock().realNow()) / kFadeTime, 0.0, 1.0));
  }

  ChatArayuz& chat_;
  Vec2 largest_;
  double fadedAt_ = 0;
};

void AddConversation(Object& panel, const Place& place, ChatArayuz& chat) {
  Object& backing = AddPanel(panel, "Conversation", place, Art("panel_dark"), Color().WithAlpha(0.85f));
  backing.Add<Conversation>(chat, place.size);
  Object& window = AddGroup(backing, "Window", Fill(kPadding));
  window.Add<Clip>();
  Type type = Body(kTextSize).Aligned(anchor::kBottomLeft);
  type.minSize = 0;
  chat.chatText = AddLabel(window, "ChatText", Fill(), "", type);
}

}  // namespace

Object& AddChatPanel(Object& canvas, const Place& line, const Place& conversation) {
  Object& panel = AddGroup(canvas, "Chat");
  auto& chat = panel.Add<ChatArayuz>();
  chat.canvas = panel;
  AddConversation(panel, conversation, chat);

  Object& bar = AddGroup(panel, "Bar", line);
  Object& entry = Hidden(AddGroup(bar, "Entry"));
  chat.inputField = AddInput(entry, "ChatInput", Fill({0, 0, kTouchSize + kGap, 0}), strings::kSaySomething);
  // It needs no listener: a press anywhere but on the input ends the editing, and that sends.
  AddIconButton(entry, "SendButton", At(anchor::kRight, {0, 0}, Vec2(kTouchSize)), "check", Tone::Primary)
      .navigable = false;

  Button& button = AddIconButton(bar, "ChatButton", At(anchor::kLeft, {0, 0}, Vec2(kTouchSize)), "chat");
  AddKeyCap(button.object(), anchor::kBottomRight, {6, -4}, "T");
  OnClick(button, panel.Add<ChatOpener>(button, entry, *chat.inputField), &ChatOpener::Open);
  return panel;
}

}  // namespace quibbet::scenes
