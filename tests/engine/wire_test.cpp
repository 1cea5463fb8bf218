/*
 * Fixes the byte format of the wire: how numbers, text and lists are written, and what a reader
 * does with odd or broken input. ExpectEncoding checks a value in both directions and then cuts
 * its bytes at each shorter length, where the reader must report failure. The last test feeds in
 * false list and text lengths.
 */
#include "engine/net/wire.h"

#include <climits>

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace engine {
namespace {

using IntList = std::optional<std::vector<int>>;
using MaybeText = std::optional<std::string>;

/// The value is written as exactly these bytes and read back from them, and from no shorter run of them.
template <class T>
void ExpectEncoding(const T& value, const Bytes& bytes) {
  SCOPED_TRACE(testing::PrintToString(value));
  Bytes written;
  Writer(written).Write(value);
  EXPECT_EQ(written, bytes);

  Reader whole(bytes);
  EXPECT_EQ(whole.Read<T>(), value);
  EXPECT_TRUE(whole.complete());
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    Reader cut(ByteView(bytes).first(size));
    cut.Read<T>();
    EXPECT_FALSE(cut.ok()) << "cut to " << size;
  }
}

TEST(Wire, ValuesHaveTheirExactBytes) {
  support::TestEngine engine;
  // Signed numbers are folded so that small ones stay short: n becomes 2n, and a negative n
  // becomes -2n - 1. The result goes out seven bits at a time, lowest first, with the high bit
  // marking that more follow. 300 becomes 600 = 4 * 128 + 88, hence 0xD8, 0x04.
  ExpectEncoding(0, {0x00});
  ExpectEncoding(-1, {0x01});
  ExpectEncoding(64, {0x80, 0x01});
  ExpectEncoding(300, {0xD8, 0x04});
  ExpectEncoding(INT_MAX, {0xFE, 0xFF, 0xFF, 0xFF, 0x0F});
  ExpectEncoding(INT_MIN, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});

  ExpectEncoding<std::uint64_t>(0x7F, {0x7F});
  ExpectEncoding<std::uint64_t>(0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F});
  ExpectEncoding<std::uint64_t>(0x10000000, {0x80, 0x80, 0x80, 0x80, 0x01});
  // Four bytes carry the low 28 bits. The fifth has bits 28 to 31 in its low nibble and, in its
  // high nibble, how many whole bytes follow, lowest first. In 0x35 below, 5 is bits 28 to 31 and
  // 3 announces EF, CD, AB.
  ExpectEncoding<std::uint64_t>(1ULL << 32, {0x80, 0x80, 0x80, 0x80, 0x10, 0x01});
  ExpectEncoding<std::uint64_t>(1ULL << 40, {0x80, 0x80, 0x80, 0x80, 0x20, 0x00, 0x01});
  ExpectEncoding<std::uint64_t>(0x00ABCDEF'50000001, {0x81, 0x80, 0x80, 0x80, 0x35, 0xEF, 0xCD, 0xAB});
  ExpectEncoding<std::uint64_t>(~0ULL, {0xFF, 0xFF, 0xFF, 0xFF, 0x4F, 0xFF, 0xFF, 0xFF, 0xFF});

  ExpectEncoding(true, {0x01});
  ExpectEncoding(30.0f, {0x00, 0x00, 0xF0, 0x41});
  ExpectEncoding<std::string>("Game", {0x08, 0x47, 0x61, 0x6D, 0x65});
  ExpectEncoding<MaybeText>("", {0x00});
  // A length of -1, folded to 0x01, stands for no value, which keeps it apart from an empty text
  // or list.
  ExpectEncoding<MaybeText>(std::nullopt, {0x01});
  ExpectEncoding<IntList>(std::vector{1, 2, 4}, {0x06, 0x02, 0x04, 0x08});
  ExpectEncoding<IntList>(std::vector<int>{}, {0x00});
  ExpectEncoding<IntList>(std::nullopt, {0x01});
}

TEST(Wire, OddButHarmlessBytesAreRead) {
  const Bytes bytes = {0x02, 0x80, 0x80, 0x80, 0x80, 0x53, 0x01};
  Reader in(bytes);
  EXPECT_FALSE(in.Read<bool>());
  EXPECT_EQ(in.Read<std::uint64_t>(), 3U << 28);  // a high nibble above 4 ends the number
  // The last byte is the length -1, which a plain string reads as empty.
  EXPECT_EQ(in.Read<std::string>(), "");
  EXPECT_TRUE(in.complete());
}

TEST(Wire, ACountThatCannotBeRightFailsBeforeAnythingIsAllocated) {
  // Two one-byte elements follow the count, so 3 is already too many. Cut to 32 bits, 1 << 32 and
  // LLONG_MIN would look like 0 and LLONG_MAX like -1, so the count must be checked at full width.
  for (const std::int64_t count : {-2LL, 3LL, 1LL << 32, LLONG_MAX, LLONG_MIN}) {
    // A new engine for each count keeps the error tally at two, one for each reader.
    support::TestEngine engine;
    Bytes bytes;
    Writer out(bytes);
    out.WriteSigned(count);
    out.Write(1, 2);

    Reader list(bytes);
    EXPECT_EQ(list.Read<std::vector<int>>().capacity(), 0U);
    Reader text(bytes);
    EXPECT_EQ(text.Read<std::string>(), "");
    EXPECT_FALSE(list.ok() || text.ok()) << count;
    EXPECT_EQ(engine.errors.size(), 2U);
  }
}

}  // namespace
}  // namespace engine
