/*
 * Keeps a stream's bytes in one heap buffer with a size, a capacity and a position. Write grows
 * the buffer when needed, while reading and seeking stay within the size.
 */
#include "framework/io/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace IO {
namespace {

constexpr int kSmallestCapacity = 16;

}  // namespace

PUMO_REGISTER(IO::MemoryStream);

SmartPtr<MemoryStream> MemoryStream::FromBytes(std::string_view bytes, bool scramble) {
  SmartPtr<MemoryStream> stream = Create();
  stream->SetEncrtpyDecrypt(scramble);
  stream->Write(bytes.data(), static_cast<int>(bytes.size()));
  return stream;
}

bool MemoryStream::Open() {
  if (GetAccessMode() == ENUM_ACCESS_MODE::Write) m_size = 0;
  m_position = GetAccessMode() == ENUM_ACCESS_MODE::Append ? m_size : 0;
  return Stream::Open();
}

void MemoryStream::SetSize(int size) {
  if (size > m_capacity) Realloc(size);
  // Bytes past the old size may be left from longer content, so they are cleared.
  if (size > m_size) std::memset(&m_buffer[m_size], 0, size - m_size);
  m_size = std::max(size, 0);
}

void MemoryStream::Write(const void* data, int count) {
  if (count < 1) return;
  // SetSize can leave the position beyond the end; writing there would expose stale bytes in
  // between.
  m_position = std::min(m_position, m_size);
  if (!HasRoom(count)) MakeRoom(count);
  std::memcpy(&m_buffer[m_position], data, count);
  // Done on the copy, so the caller's data stays unchanged.
  if (IsScrambled()) Scramble(&m_buffer[m_position], count);
  m_position += count;
  m_size = std::max(m_size, m_position);
}

int MemoryStream::Read(void* buffer, int count) {
  count = std::min(count, m_size - m_position);
  if (count < 1) return 0;
  std::memcpy(buffer, &m_buffer[m_position], count);
  m_position += count;
  return count;
}

void MemoryStream::Seek(int offset, ENUM_SEEK_ORIGIN origin) {
  // In 64 bits, because position plus offset may overflow an int before it is clamped.
  std::int64_t target = m_position;
  switch (origin) {
    case ENUM_SEEK_ORIGIN::Begin: target = offset; break;
    case ENUM_SEEK_ORIGIN::Current: target += offset; break;
    case ENUM_SEEK_ORIGIN::End: target = std::int64_t{m_size} + offset; break;
  }
  m_position = static_cast<int>(std::clamp<std::int64_t>(target, 0, m_size));
}

void* MemoryStream::Map() {
  Stream::Map();
  return GetRawPointer();
}

// Growing by half keeps repeated small writes cheap: a full buffer of 16 that needs one more byte
// goes to 24, and an empty one starts at 16.
void MemoryStream::MakeRoom(int count) {
  Realloc(std::max({m_capacity + m_capacity / 2, m_size + count, kSmallestCapacity}));
}

void MemoryStream::Realloc(int capacity) {
  m_capacity = std::max(capacity, 0);
  m_size = std::min(m_size, m_capacity);
  m_position = std::min(m_position, m_size);
  auto buffer = std::make_unique<char[]>(m_capacity);
  std::copy_n(m_buffer.get(), m_size, buffer.get());
  m_buffer = std::move(buffer);
}

}  // namespace IO
