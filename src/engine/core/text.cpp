/*
 * Walks UTF-8 text one code point at a time on top of utf8proc. Decoding, cutting and trimming
 * share TakeCharacter, which shortens a view from the front, so a position is the full size minus
 * what remains. FirstCharacters and Trim return views into the caller's text, which must outlive
 * them; the other string functions build new strings.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

namespace engine {
namespace {

// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto length =
      utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
  // An error still drops one byte, which keeps the callers' loops moving: the bytes FF 41 give
  // U+FFFD, then 'A'.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : U'\uFFFD';
}

// Tab to carriage return and U+0085 are control characters, outside the three separator
// categories, so they are tested by number.
bool IsWhiteSpace(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return (character >= U'\t' && character <= U'\r') || character == 0x85 ||
         category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
         category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    characters += TakeCharacter(text);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    std::array<utf8proc_uint8_t, 4> buffer{};
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), buffer.data());
    // Appends just the bytes that were written, leaving the buffer's zero padding out.
    bytes.append(buffer.begin(), buffer.begin() + length);
  }
  return bytes;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  // A character takes at least one byte, so a text with no more bytes than `count` needs no
  // decoding.
  if (std::ssize(text) <= count) {
    return text;
  }
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) {
    TakeCharacter(rest);
  }
  return text.substr(0, text.size() - rest.size());
}

char32_t ToLower(char32_t character) {
  return utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
}

// Works on decoded text because the byte length can change: an invalid byte FF comes back as the
// three bytes of U+FFFD.
std::string ToLower(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::ranges::transform(characters, characters.begin(), [](char32_t c) { return ToLower(c); });
  return EncodeUtf8(characters);
}

std::string_view Trim(std::string_view text) {
  // Both start at the end, so text that is all white space gives an empty view. For " a b ", 'a'
  // sets 1 and 2, 'b' moves the end to 4, and "a b" is left.
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t at = text.size() - rest.size();
    if (!IsWhiteSpace(TakeCharacter(rest))) {
      begin = std::min(begin, at);
      end = text.size() - rest.size();
    }
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Each round cuts the piece and its separator off the front. "a,,b" gives "a", "" and "b"; an
  // empty text gives one empty piece.
  for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;
       text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 and remove nothing, so the loop would never end. Inserted
  // text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

}  // namespace engine
