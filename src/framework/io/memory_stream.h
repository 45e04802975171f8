#pragma once

#include <memory>
#include <string_view>

#include "framework/core/smart_ptr.h"
#include "framework/io/stream.h"

namespace IO {

/// A stream in a growing buffer, whose content outlives Close. It takes writes in any access mode. In scramble mode it
/// scrambles what is written and reads the buffer as it is, so writing a scrambled file into it gives the plain data.
class MemoryStream : public Stream {
  PUMO_CLASS(MemoryStream, Stream);

 public:
  /// A closed stream into which the bytes have been written, in scramble mode if asked.
  static SmartPtr<MemoryStream> FromBytes(std::string_view bytes, bool scramble = false);

  bool CanRead() const override { return true; }
  bool CanWrite() const override { return true; }
  bool CanSeek() const override { return true; }
  bool CanBeMapped() const override { return true; }

  /// Write access empties the stream, and append access starts at its end.
  bool Open() override;

  /// New bytes are zero. The position stays, even beyond a smaller size.
  void SetSize(int size) override;
  int GetSize() const override { return m_size; }
  int GetPosition() const override { return m_position; }
  void Write(const void* data, int count) override;
  int Read(void* buffer, int count) override;
  void Seek(int offset, ENUM_SEEK_ORIGIN origin) override;
  bool Eof() const override { return m_position >= m_size; }

  // The buffer itself, valid until it next grows.
  void* Map() override;
  void* GetRawPointer() const { return m_buffer.get(); }
  std::string_view GetBytes() const { return {m_buffer.get(), static_cast<size_t>(m_size)}; }

  // Capacity.
  int GetCapacity() const { return m_capacity; }
  /// Whether that many bytes fit at the position.
  bool HasRoom(int count) const { return count <= m_capacity - m_position; }
  void MakeRoom(int count);
  /// Moves to a buffer of exactly this capacity, cutting the content if it must.
  void Realloc(int capacity);

 private:
  std::unique_ptr<char[]> m_buffer;
  int m_capacity = 0;
  int m_size = 0;
  int m_position = 0;
};

}  // namespace IO
