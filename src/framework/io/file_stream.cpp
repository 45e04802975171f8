#include "framework/io/file_stream.h"

#include <utility>

#include "framework/android/android_fs_wrapper.h"

namespace IO {

using FileLayer = ANDROID_OS::AndroidFSWrapper;

PUMO_REGISTER(IO::FileStream);

SmartPtr<FileStream> FileStream::ForFile(const Util::String& fileName, bool scramble) {
  SmartPtr<FileStream> stream = Create();
  stream->SetFileName(fileName);
  stream->SetEncrtpyDecrypt(scramble);
  return stream;
}

FileStream::~FileStream() { FileStream::Close(); }

bool FileStream::Open() {
  Close();
  m_file = FileLayer::OpenFile(GetFileName(), GetAccessMode(), GetAccessPattern());
  return m_file && Stream::Open();
}

void FileStream::Close() {
  if (m_file && !FileLayer::CloseFile(std::exchange(m_file, nullptr))) SetFailed();
  Stream::Close();
}

int FileStream::GetSize() const { return m_file ? FileLayer::GetFileSize(m_file) : 0; }
int FileStream::GetPosition() const { return m_file ? FileLayer::Tell(m_file) : 0; }
bool FileStream::Eof() const { return !m_file || FileLayer::Eof(m_file); }

void FileStream::Write(const void* data, int count) {
  if (count < 1) return;
  std::vector<char> scrambled;
  if (IsScrambled()) {
    scrambled.assign(static_cast<const char*>(data), static_cast<const char*>(data) + count);
    Scramble(scrambled.data(), count);
    data = scrambled.data();
  }
  if (!m_file || !FileLayer::Write(m_file, data, count)) SetFailed();
}

int FileStream::Read(void* buffer, int count) {
  if (!m_file || count < 1) return 0;
  count = FileLayer::Read(m_file, buffer, count);
  if (IsScrambled()) Scramble(buffer, count);
  return count;
}

void FileStream::Seek(int offset, ENUM_SEEK_ORIGIN origin) {
  if (m_file) FileLayer::Seek(m_file, offset, origin);
}

void FileStream::Flush() {
  if (m_file && !FileLayer::Flush(m_file)) SetFailed();
}

void* FileStream::Map() {
  // Seeking first also writes out what is buffered, so that the size is right.
  Seek(0, ENUM_SEEK_ORIGIN::Begin);
  const int size = GetSize();
  m_mapped.resize(size);
  if (Read(m_mapped.data(), size) != size) SetFailed();
  Stream::Map();
  return m_mapped.data();
}

void FileStream::Unmap() {
  m_mapped = std::vector<char>();
  Stream::Unmap();
}

}  // namespace IO
