/*
 * Tests memory and file streams through the same operations: access modes, seeking, resizing,
 * scrambling and failed writes. OpenAs closes and reopens a stream in another mode, and Read
 * returns just the bytes that were delivered, so a short read shows as a shorter string. The last
 * test covers the points at which a full disk can surface, since small writes sit in a buffer
 * first.
 */
#include <gtest/gtest.h>

#include "framework/io/file_stream.h"
#include "framework/io/memory_stream.h"
#include "framework/io/text_writer.h"
#include "framework/support/console_capture.h"
#include "support/temp_dir.h"

namespace {

using Mode = IO::Stream::ENUM_ACCESS_MODE;
using Origin = IO::Stream::ENUM_SEEK_ORIGIN;

bool OpenAs(IO::Stream& stream, Mode mode) {
  // The mode decides what happens on opening, so the stream has to be closed before it is changed.
  stream.Close();
  stream.SetAccessMode(mode);
  return stream.Open();
}

std::string Read(IO::Stream& stream, int count) {
  std::string bytes(count, '\0');
  bytes.resize(stream.Read(bytes.data(), count));
  return bytes;
}

TEST(MemoryStream, GrowsByHalfAndKeepsItsBufferWhenReopened) {
  IO::MemoryStream stream;
  stream.Write("0123456789", 10);
  EXPECT_EQ(stream.GetCapacity(), 16);
  // Twenty bytes do not fit in 16, so the capacity grows by half: 16 + 8 = 24.
  stream.Write("abcdefghij", 10);
  EXPECT_EQ(stream.GetCapacity(), 24);

  OpenAs(stream, Mode::Append);
  stream.Write("!", 1);
  OpenAs(stream, Mode::Read);
  EXPECT_EQ(Read(stream, 100), "0123456789abcdefghij!");
  OpenAs(stream, Mode::Write);
  EXPECT_EQ(stream.GetSize(), 0);
  EXPECT_EQ(stream.GetCapacity(), 24);
}

TEST(MemoryStream, NeverLeavesItsContent) {
  const auto stream = IO::MemoryStream::FromBytes("abcdef");
  stream->Seek(-5, Origin::Begin);
  EXPECT_EQ(Read(*stream, 2), "ab");
  // After "ab" the position is 2; skipping one byte leads to "d".
  stream->Seek(1, Origin::Current);
  EXPECT_EQ(Read(*stream, 1), "d");
  // Size plus offset would overflow an int, yet the position must end up at 6.
  stream->Seek(INT32_MAX, Origin::End);
  EXPECT_EQ(stream->GetPosition(), 6);

  stream->SetSize(2);
  EXPECT_EQ(Read(*stream, 4), "");
  EXPECT_TRUE(stream->Eof());
  // Shrinking pulled the position back from 6 to 2, so X lands right after "ab". The bytes added
  // next are zeros, not the old content.
  stream->Write("X", 1);
  stream->SetSize(5);
  EXPECT_EQ(stream->GetBytes(), std::string_view("abX\0\0", 5));
}

TEST(Scrambling, AFileComesBackPlainThroughEitherKindOfStream) {
  const Testing::TempDir dir;
  const auto file = IO::FileStream::ForFile(dir.path("save"), true);
  ASSERT_TRUE(OpenAs(*file, Mode::Write));
  file->Write("Pu", 2);
  file->Write("mo", 2);

  ASSERT_TRUE(OpenAs(*file, Mode::Read));
  EXPECT_EQ(dir.read("save"), "\x0A\x2F\x37\x35");
  // Three bytes reach across the two separate writes. The mapping then shows the whole content
  // from the start, whatever the read position.
  EXPECT_EQ(Read(*file, 3), "Pum");
  EXPECT_EQ(std::string_view(static_cast<char*>(file->Map()), 4), "Pumo");
  file->Close();
  EXPECT_FALSE(file->IsMapped());

  const auto memory = IO::MemoryStream::FromBytes(dir.read("save"), true);
  memory->Open();
  EXPECT_EQ(Read(*memory, 9), "Pumo");
}

TEST(FileStream, FollowsItsAccessMode) {
  const Testing::TempDir dir;
  const auto file = IO::FileStream::ForFile(dir.path("file"));
  EXPECT_FALSE(OpenAs(*file, Mode::Read));
  // ReadWrite needs an existing file and does not create one.
  EXPECT_FALSE(OpenAs(*file, Mode::ReadWrite));
  EXPECT_FALSE(file->IsOpen());

  dir.write("file", "abcd");
  ASSERT_TRUE(OpenAs(*file, Mode::Append));
  file->Write("e", 1);
  ASSERT_TRUE(OpenAs(*file, Mode::ReadWrite));
  // ReadWrite keeps the content and starts at the front, so X replaces the a.
  file->Write("X", 1);
  file->Seek(-2, Origin::End);
  EXPECT_EQ(Read(*file, 2), "de");
  // Having read the last byte is not yet the end; only a read that finds nothing sets Eof.
  EXPECT_FALSE(file->Eof());
  EXPECT_EQ(Read(*file, 1), "");
  EXPECT_TRUE(file->Eof());
  EXPECT_EQ(dir.read("file"), "Xbcde");
}

TEST(FileStream, AFullDiskIsAFailureWhereverItShows) {
  Testing::ConsoleCapture log;
  IO::TextWriter writer(IO::FileStream::ForFile("/dev/full"));

  ASSERT_TRUE(writer.Open());
  writer.WriteString("still in the buffer");
  EXPECT_FALSE(writer.HasFailed());
  // The buffered text is written out only on closing, so the failure appears here and must remain
  // readable afterwards.
  writer.Close();
  EXPECT_TRUE(writer.HasFailed());

  ASSERT_TRUE(writer.Open());
  writer.WriteChar('x');
  EXPECT_FALSE(writer.HasFailed());
  // The stream is flushed behind the writer's back, and the writer must still report the failure.
  writer.GetStream()->Flush();
  EXPECT_TRUE(writer.HasFailed());
  writer.Close();

  ASSERT_TRUE(writer.Open());
  // This is more than the buffer holds, so the failure shows before any flush or close.
  writer.WriteString(std::string(100'000, 'x'));
  EXPECT_TRUE(writer.HasFailed());
  EXPECT_TRUE(log.contains("FSWrapper: WriteFile() failed"));
}

}  // namespace
