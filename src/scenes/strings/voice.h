/*
 * Labels voice chat: its heading, the push-to-talk mode, and the prompt to hold a key while
 * speaking.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

constexpr Translated kHoldToTalk{"Hold to talk", "按住说话", "Зажми и говори", "Basılı tut, konuş"};
constexpr Translated kVoiceChat{"Voice chat", "语音聊天", "Голосовой чат", "Sesli sohbet"};
constexpr Translated kPushToTalk{"Push to talk", "按键通话", "Режим рации", "Bas konuş"};

}  // namespace quibbet::scenes::strings
