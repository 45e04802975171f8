/*
 * Pins down the byte layout of the binary reader and writer, how they behave when data runs out,
 * and how the text classes split and end their input. Most tests write to or read from a memory
 * stream, whose bytes can be given or compared exactly. Failure is sticky: after the first read
 * that does not fit, later reads give zero or empty values until the reader is opened again. A
 * reader or writer may share a stream that is already open, and then leaves it open.
 */
#include <gmock/gmock.h>

#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/file_stream.h"
#include "framework/io/memory_stream.h"
#include "framework/io/text_reader.h"
#include "framework/io/text_writer.h"
#include "framework/support/hex.h"
#include "framework/util/blob.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
using Testing::Hex;

TEST(BinaryForm, IsLittleEndianWithoutPadding) {
  const auto stream = IO::MemoryStream::Create();
  IO::BinaryWriter writer(stream);
  ASSERT_TRUE(writer.Open());
  writer.WriteBool(true);
  writer.WriteInt(1);
  writer.WriteShort(-2);
  writer.WriteDouble(1);
  // A string is stored as a 16-bit length and its bytes, here 03 00 61 62 63, with no terminator.
  // A blob has a 32-bit length instead.
  writer.WriteString("abc");
  writer.WriteString("");
  writer.WriteBlob(Util::Blob("z", 1));
  writer.WritePoint({1, 0, 0});
  // The range -1 to 1 is spread over 0 to 65535, so -1 becomes 0000, 0 becomes 7FFF and 1 becomes
  // FFFF. The unsigned form maps 0 to 1 onto the same range, so 0.5 is 7FFF as well.
  for (const float value : {-1.0f, 0.0f, 1.0f}) writer.WriteFloatAsNormalizedUByte2(value);
  for (const float value : {0.5f, 2.0f}) writer.WriteFloatAsUnsignedNormalizedUByte2(value);
  writer.Close();
  EXPECT_EQ(Hex(stream->GetBytes()),
            "01 01 00 00 00 FE FF 00 00 00 00 00 00 F0 3F 03 00 61 62 63 00 00 01 00 00 00 7A "
            "00 00 80 3F 00 00 00 00 00 00 00 00 00 00 FF 7F FF FF FF 7F FE FF");

  IO::BinaryReader reader(stream);
  ASSERT_TRUE(reader.Open());
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_EQ(reader.ReadInt(), 1);
  EXPECT_EQ(reader.ReadShort(), -2);
  EXPECT_EQ(reader.ReadDouble(), 1);
  EXPECT_EQ(reader.ReadString(), "abc");
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadBlob(), Util::Blob("z", 1));
  // Only three floats are stored; the reader supplies the 1 in the fourth place.
  EXPECT_EQ(reader.ReadPoint(), Math::float4(1, 0, 0, 1));
  // Zero is stored as 32767 of 65535, slightly under the middle, so it does not come back exactly.
  for (const float value : {-1.0f, 0.0f, 1.0f}) EXPECT_NEAR(reader.ReadFloatFromNormalizedUByte2(), value, 1e-4);
  EXPECT_NEAR(reader.ReadFloatFromUnsignedNormalizedUByte2(), 0.5, 1e-4);
  EXPECT_FALSE(reader.HasFailed());
}

TEST(BinaryReader, GivesNothingOnceItHasRunOut) {
  // Read as a blob, the first four bytes announce 2147483647 bytes where only two follow. Read as
  // an int, they are simply that number.
  IO::BinaryReader reader(IO::MemoryStream::FromBytes("\xFF\xFF\xFF\x7F\x01\x02"sv));
  ASSERT_TRUE(reader.Open());
  EXPECT_TRUE(reader.ReadBlob().IsEmpty());
  EXPECT_TRUE(reader.HasFailed());
  EXPECT_EQ(reader.ReadUChar(), 0);

  reader.Close();
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(reader.ReadInt(), INT32_MAX);
  EXPECT_FALSE(reader.HasFailed());
  EXPECT_EQ(reader.ReadInt(), 0);
  EXPECT_TRUE(reader.HasFailed());
}

TEST(BinaryReader, TakesACountAsItIsAndFindsWhereTheDataEnds) {
  // Counts of 0, -5 and the largest int, then a text that says 5 bytes and has 2.
  IO::BinaryReader reader(IO::MemoryStream::FromBytes("\0\0\0\0\xFB\xFF\xFF\xFF\xFF\xFF\xFF\x7F\x05\0ab"sv));
  ASSERT_TRUE(reader.Open());
  EXPECT_EQ(reader.ReadCount(), 0);
  // A negative count is read as 0, so a loop over it does not run, and this is no failure.
  EXPECT_EQ(reader.ReadCount(), 0);
  EXPECT_EQ(reader.ReadCount(), INT32_MAX);
  EXPECT_FALSE(reader.HasFailed());
  EXPECT_EQ(reader.GetCutOffAt(), IO::BinaryReader::kNotCutOff);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_TRUE(reader.HasFailed());
  // The three counts take 12 bytes. The position is where the string that could not be read
  // begins, not where the data stops.
  EXPECT_EQ(reader.GetCutOffAt(), 12);
  EXPECT_EQ(reader.ReadInt(), 0);
  EXPECT_EQ(reader.GetCutOffAt(), 12) << "the first end counts";

  // A blob that is larger than the rest is not even allocated.
  IO::BinaryReader blobReader(IO::MemoryStream::FromBytes("\x01\x02\xFF\xFF\xFF\x7F"sv));
  ASSERT_TRUE(blobReader.Open());
  EXPECT_EQ(blobReader.ReadShort(), 0x0201);
  EXPECT_TRUE(blobReader.ReadBlob().IsEmpty());
  EXPECT_EQ(blobReader.GetCutOffAt(), 2);

  // Opening again starts afresh.
  blobReader.Close();
  ASSERT_TRUE(blobReader.Open());
  EXPECT_EQ(blobReader.GetCutOffAt(), IO::BinaryReader::kNotCutOff);
}

TEST(BinaryReader, SeesTheEndOfAFileBeforeReadingIntoIt) {
  const Testing::TempDir dir;
  // Four bytes of count, two of length and one letter make 7 bytes. The count promises two entries
  // but the data ends cleanly after one.
  const std::string bytes = "\x02\0\0\0\x01\0a"s;
  const SmartPtr<IO::Stream> streams[] = {IO::FileStream::ForFile(dir.write("list", bytes)),
                                          IO::MemoryStream::FromBytes(bytes)};
  for (const SmartPtr<IO::Stream>& stream : streams) {
    IO::BinaryReader reader(stream);
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.ReadCount(), 2);
    EXPECT_TRUE(reader.HasNextEntry());
    EXPECT_EQ(reader.ReadString(), "a");
    EXPECT_FALSE(reader.HasNextEntry());
    EXPECT_TRUE(reader.HasFailed());
    EXPECT_TRUE(reader.EndedBetweenEntries());
    EXPECT_EQ(reader.GetCutOffAt(), 7);

    // Asking for more makes the data lack more than entries.
    reader.ReadBool();
    EXPECT_FALSE(reader.EndedBetweenEntries());
  }
}

TEST(BinaryWriter, RefusesAStringThatItsLengthCannotDescribe) {
  IO::BinaryWriter writer(IO::MemoryStream::Create());
  ASSERT_TRUE(writer.Open());
  // 65535 is the largest length that fits the 16-bit field.
  writer.WriteString(std::string(65535, 'x'));
  EXPECT_FALSE(writer.HasFailed());
  writer.WriteString(std::string(65536, 'x'));
  EXPECT_TRUE(writer.HasFailed());
}

TEST(StreamUser, ClosesOnlyAStreamThatItOpened) {
  const auto stream = IO::MemoryStream::Create();
  {
    IO::TextWriter outer(stream);
    ASSERT_TRUE(outer.Open());
    outer.WriteFormatted("%d", 1);
    {
      IO::TextWriter inner(stream);
      // The stream is open already, so inner only borrows it. Closing it when inner goes out of
      // scope would cut outer off.
      ASSERT_TRUE(inner.Open());
      inner.WriteLines({"a", ""});
    }
    EXPECT_TRUE(stream->IsOpen());
  }
  EXPECT_FALSE(stream->IsOpen());
  // WriteFormatted adds no line end, so the first line of inner continues after the 1.
  EXPECT_EQ(stream->GetBytes(), "1a\n\n");
  EXPECT_FALSE(IO::TextReader().Open());
}

TEST(TextReader, EndsLinesAtLineFeedsAndTheWholeAtAZero) {
  IO::TextReader reader(IO::MemoryStream::FromBytes("ab\r\nc\0d\n"sv));
  ASSERT_TRUE(reader.Open());
  // Reading by lines keeps the carriage return and drops the zero byte, joining c and d. ReadAll
  // starts over from the beginning and stops at the zero.
  EXPECT_THAT(reader.ReadAllLines(), testing::ElementsAre("ab\r", "cd"));
  EXPECT_EQ(reader.ReadAll(), "ab\r\nc");
}

TEST(TextReader, StopsAtAFileThatCannotBeRead) {
  const Testing::TempDir dir;
  // A directory can be opened for reading on Linux, but reading from it fails. The loop over lines
  // must end there instead of waiting for an end of file.
  IO::TextReader reader(IO::FileStream::ForFile(dir.path()));
  ASSERT_TRUE(reader.Open());
  reader.ReadAllLines();
  EXPECT_TRUE(reader.HasFailed());
}

}  // namespace
