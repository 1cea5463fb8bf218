#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text. A character is a code point; a byte that is not valid UTF-8 counts as one U+FFFD.
namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The first `count` characters, or all when there are fewer.
std::string_view FirstCharacters(std::string_view text, int count);

/// Lower-cases character by character, so their number never changes.
std::string ToLower(std::string_view text);
char32_t ToLower(char32_t character);

/// Without the Unicode white space at both ends.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// Replaces occurrences from left to right, without overlap. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

}  // namespace engine
