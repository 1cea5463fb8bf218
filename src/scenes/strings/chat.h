/*
 * Prompts the player to write a chat message, in English, Chinese, Russian and Turkish.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

constexpr Translated kSaySomething{"Say something…", "说点什么……", "Скажи что-нибудь…", "Bir şey yaz…"};

}  // namespace quibbet::scenes::strings
