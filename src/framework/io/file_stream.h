#pragma once

#include <cstdio>
#include <vector>

#include "framework/core/smart_ptr.h"
#include "framework/io/stream.h"

namespace IO {

/// A stream on the file that its file name gives. In scramble mode the file holds scrambled bytes, while the caller
/// writes and reads plain ones. A closed stream is empty, and writing to it is a failure.
class FileStream : public Stream {
  PUMO_CLASS(FileStream, Stream);

 public:
  /// A closed stream on that file.
  static SmartPtr<FileStream> ForFile(const Util::String& fileName, bool scramble = false);
  ~FileStream() override;

  bool CanRead() const override { return true; }
  bool CanWrite() const override { return true; }
  bool CanSeek() const override { return true; }
  bool CanBeMapped() const override { return true; }

  bool Open() override;
  void Close() override;

  int GetSize() const override;
  int GetPosition() const override;
  void Write(const void* data, int count) override;
  int Read(void* buffer, int count) override;
  void Seek(int offset, ENUM_SEEK_ORIGIN origin) override;
  void Flush() override;
  /// True only once a read has run into the end.
  bool Eof() const override;

  /// Reads the whole file, which leaves the position at its end.
  void* Map() override;
  void Unmap() override;

 private:
  std::FILE* m_file = nullptr;
  std::vector<char> m_mapped;
};

}  // namespace IO
