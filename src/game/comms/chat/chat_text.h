#pragma once

#include <span>
#include <string>
#include <string_view>

// The wording of chat messages.
namespace quibbet {

/// The asset with the banned words: lower-case entries between commas.
inline constexpr std::string_view kBannedWordsFile = "texts/banned_words.txt";

/// A message is the tag, "[name]", the closing and what was typed.
inline constexpr std::string_view kSenderTag = "<color=#FDE2AA>";
inline constexpr std::string_view kSenderClosing = "</color>:";

/// In characters: what can be typed, and what is let through of any message that arrives.
inline constexpr int kLongestTypedText = 160;
inline constexpr int kLongestMessage = 320;

std::string ComposeMessage(std::string_view playerName, std::string_view typed);

/// Replaces each entry by "***", one entry after the other.
std::string MaskWords(std::string message, std::span<const std::string> entries);

/// Makes what a peer sent into one line of valid text, of a bounded length.
std::string TidyMessage(std::string_view message);

}  // namespace quibbet
