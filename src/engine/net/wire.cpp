/*
 * Packs numbers and texts into a byte buffer and unpacks them again, so each write routine and its
 * read counterpart must change together. Lengths travel as signed numbers, which leaves -1 free to
 * mark a missing value. Reads of every size end in ReadBytes, the one place that checks bounds,
 * and a failure there turns later reads into zeros until the caller asks for the outcome.
 */
#include "engine/net/wire.h"

#include <bit>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kGroups = 4;
constexpr int kGroupBits = 7;
constexpr std::uint8_t kGroupMask = 0x7F;
constexpr std::uint8_t kMoreFollows = 0x80;
constexpr int kMaxRawBytes = 4;

}  // namespace

void Writer::WriteFixed(std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) {
    WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// 300 goes out as AC 02, and 2^28 as 80 80 80 80 01.
void Writer::WritePacked(std::uint64_t value) {
  for (int group = 0; group < kGroups; ++group, value >>= kGroupBits) {
    if (value <= kGroupMask) {
      WriteByte(static_cast<std::uint8_t>(value));
      return;
    }
    WriteByte(static_cast<std::uint8_t>(value | kMoreFollows));
  }
  // Four groups have taken 28 bits, so four more go into the next byte and `high` is the original
  // value from bit 32 up. For 2^32 that is 1, sent as 10 01 after the four groups.
  const std::uint64_t high = value >> 4;
  const int rawBytes = (static_cast<int>(std::bit_width(high)) + 7) / 8;
  WriteByte(static_cast<std::uint8_t>(rawBytes << 4 | static_cast<int>(value & 0x0F)));
  WriteFixed(high, rawBytes);
}

// -1 maps to 1, 1 to 2 and -3 to 5. The shift is done unsigned, so the sign bit can drop out
// without overflow.
void Writer::WriteSigned(std::int64_t value) {
  const std::uint64_t doubled = static_cast<std::uint64_t>(value) << 1;
  WritePacked(value < 0 ? ~doubled : doubled);
}

std::uint8_t Reader::ReadByte() {
  const ByteView byte = ReadBytes(1);
  return byte.empty() ? 0 : byte.front();
}

ByteView Reader::ReadBytes(std::size_t count) {
  if (count > rest_.size()) {
    Fail();
    return {};
  }
  const ByteView bytes = rest_.first(count);
  rest_ = rest_.subspan(count);
  return bytes;
}

std::uint64_t Reader::ReadFixed(int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) {
    value |= std::uint64_t{ReadByte()} << (8 * i);
  }
  // A number cut short gives 0, not the bytes that did arrive.
  return ok_ ? value : 0;
}

std::uint64_t Reader::ReadPacked() {
  std::uint64_t value = 0;
  for (int group = 0; group < kGroups; ++group) {
    const std::uint64_t byte = ReadByte();
    value |= (byte & kGroupMask) << (kGroupBits * group);
    // A failed read gives 0, which has no continuation bit, so the loop also ends there.
    if ((byte & kMoreFollows) == 0) {
      return ok_ ? value : 0;
    }
  }
  const std::uint64_t fifth = ReadByte();
  value |= (fifth & 0x0F) << (kGroups * kGroupBits);
  if (const int rawBytes = static_cast<int>(fifth >> 4); rawBytes <= kMaxRawBytes) {
    value |= ReadFixed(rawBytes) << 32;
  }
  return ok_ ? value : 0;
}

std::int64_t Reader::ReadSigned() {
  const std::uint64_t mapped = ReadPacked();
  return static_cast<std::int64_t>((mapped & 1) != 0 ? ~(mapped >> 1) : mapped >> 1);
}

std::optional<std::size_t> Reader::ReadCount() {
  const std::int64_t count = ReadSigned();
  if (count == -1) {
    return std::nullopt;
  }
  // Elements of the codecs in wire.h take at least a byte each, so a longer count cannot be met.
  // Checking here keeps list readers from reserving memory for it.
  if (count < 0 || count > std::ssize(rest_)) {
    LogError("A length of {} does not fit the {} bytes left in the message.", count, rest_.size());
    Fail();
    return 0;
  }
  return count;
}

// Dropping the rest makes every later read of a byte or more fail too, even one that would have
// fitted.
void Reader::Fail() {
  ok_ = false;
  rest_ = {};
}

void Codec<float>::Write(Writer& out, float value) {
  out.WriteFixed(std::bit_cast<std::uint32_t>(value), sizeof value);
}

float Codec<float>::Read(Reader& in) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(in.ReadFixed(sizeof(float))));
}

void Codec<std::string>::Write(Writer& out, const std::string& text) {
  out.WriteSigned(std::ssize(text));
  out.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string Codec<std::string>::ReadBody(Reader& in, std::size_t length) {
  const ByteView bytes = in.ReadBytes(length);
  return {bytes.begin(), bytes.end()};
}

}  // namespace engine
