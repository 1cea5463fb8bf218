#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// How a T travels: `static void Write(Writer&, const T&)` and `static T Read(Reader&)`.
/// Specialise it to let calls and variables carry another type.
template <class T>
struct Codec;

/// Appends encoded values to a buffer.
class Writer {
 public:
  explicit Writer(Bytes& out) : out_(out) {}

  template <class... Values>
  void Write(const Values&... values) {
    (Codec<Values>::Write(*this, values), ...);
  }

  void WriteByte(std::uint8_t byte) { out_.push_back(byte); }
  void WriteBytes(ByteView bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  /// The `count` lowest bytes, low byte first.
  void WriteFixed(std::uint64_t value, int count);
  /// Up to four seven-bit groups, then a byte with four more bits and the number of raw bytes that follow.
  void WritePacked(std::uint64_t value);
  /// Zig-zag mapped and packed, so that small numbers of either sign are short.
  void WriteSigned(std::int64_t value);

 private:
  Bytes& out_;
};

/// Decodes untrusted bytes. It never passes their end: after a failure every read gives zero or nothing, so
/// a caller reads all that it expects and asks once whether that went well.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}

  template <class T>
  T Read() {
    return Codec<T>::Read(*this);
  }

  std::uint8_t ReadByte();
  ByteView ReadBytes(std::size_t count);
  std::uint64_t ReadFixed(int count);
  std::uint64_t ReadPacked();
  std::int64_t ReadSigned();
  /// The length of a text or list; none for a missing one. Fails, with an error in the log, when it is
  /// below -1 or more than the bytes left.
  std::optional<std::size_t> ReadCount();

  void Fail();
  bool ok() const { return ok_; }
  /// All is read, and nothing failed.
  bool complete() const { return ok_ && rest_.empty(); }
  ByteView rest() const { return rest_; }

 private:
  ByteView rest_;
  bool ok_ = true;
};

template <>
struct Codec<bool> {
  static void Write(Writer& out, bool value) { out.WriteByte(value ? 1 : 0); }
  static bool Read(Reader& in) { return in.ReadByte() == 1; }
};

template <>
struct Codec<int> {
  static void Write(Writer& out, int value) { out.WriteSigned(value); }
  static int Read(Reader& in) { return static_cast<int>(in.ReadSigned()); }
};

template <>
struct Codec<std::uint64_t> {
  static void Write(Writer& out, std::uint64_t value) { out.WritePacked(value); }
  static std::uint64_t Read(Reader& in) { return in.ReadPacked(); }
};

template <>
struct Codec<float> {
  static void Write(Writer& out, float value);
  static float Read(Reader& in);
};

/// A missing text reads as empty.
template <>
struct Codec<std::string> {
  static void Write(Writer& out, const std::string& text);
  static std::string Read(Reader& in) { return ReadBody(in, in.ReadCount().value_or(0)); }
  static std::string ReadBody(Reader& in, std::size_t length);
};

/// A number outside the declared values is passed on unchanged.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Write(Writer& out, T value) { out.Write(static_cast<int>(value)); }
  static T Read(Reader& in) { return static_cast<T>(in.Read<int>()); }
};

/// A missing list reads as empty.
template <class T>
struct Codec<std::vector<T>> {
  static void Write(Writer& out, const std::vector<T>& list) {
    out.WriteSigned(std::ssize(list));
    for (const T& element : list) {
      out.Write(element);
    }
  }
  static std::vector<T> Read(Reader& in) { return ReadBody(in, in.ReadCount().value_or(0)); }
  static std::vector<T> ReadBody(Reader& in, std::size_t count) {
    std::vector<T> list;
    list.reserve(count);
    while (list.size() < count && in.ok()) {
      list.push_back(in.Read<T>());
    }
    return list;
  }
};

/// A text or list that can be missing, which is the length -1.
template <class T>
struct Codec<std::optional<T>> {
  static void Write(Writer& out, const std::optional<T>& value) { value ? out.Write(*value) : out.Write(-1); }
  static std::optional<T> Read(Reader& in) {
    const std::optional<std::size_t> count = in.ReadCount();
    return count ? std::optional(Codec<T>::ReadBody(in, *count)) : std::nullopt;
  }
};

}  // namespace engine
