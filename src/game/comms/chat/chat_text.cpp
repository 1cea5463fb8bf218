/*
 * Composes, masks and tidies chat messages; ChatNetwork tidies a message before masking it, and
 * once more on arrival.
 */
#include "game/comms/chat/chat_text.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/prelude.h"

namespace quibbet {
namespace {

constexpr int kLongestSender = 11;

bool BreaksTheLine(char32_t character) {
  return character < U' ' || character == U'\x85' || character == U'\u2028' || character == U'\u2029';
}

}  // namespace

std::string ComposeMessage(std::string_view playerName, std::string_view typed) {
  // Spaces go before the cut, so they use up none of the length: "Big Red Panda X" becomes
  // "bigredpanda".
  const std::string sender = ToLower(ReplaceAll(Trim(playerName), " ", ""));
  return fmt::format("{}[{}]{}{}", kSenderTag, FirstCharacters(sender, kLongestSender), kSenderClosing,
                     ToLower(typed));
}

std::string MaskWords(std::string message, std::span<const std::string> entries) {
  for (const std::string& entry : entries) {
    // The match is exact; ComposeMessage has already lowered the text to suit lower-case entries.
    message = ReplaceAll(message, entry, "***");
  }
  return message;
}

std::string TidyMessage(std::string_view message) {
  std::u32string characters = DecodeUtf8(FirstCharacters(message, kLongestMessage));
  std::ranges::replace_if(characters, BreaksTheLine, U' ');
  return EncodeUtf8(characters);
}

}  // namespace quibbet
