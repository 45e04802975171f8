#pragma once

#include <cstdint>

#include "framework/core/ref_count.h"
#include "framework/io/uri.h"

namespace IO {

/// A sequence of bytes under a reader or a writer. This base is an empty stream that drops what is written to it.
class Stream : public Core::RefCount {
  PUMO_CLASS(Stream, Core::RefCount);

 public:
  enum class ENUM_ACCESS_MODE { Read = 0, Write = 1, Append = 2, ReadWrite = 3 };
  /// A hint that no stream needs.
  enum class ENUM_ACCESS_PATTERN { Random = 0, Sequential = 1 };
  enum class ENUM_SEEK_ORIGIN { Begin = 0, Current = 1, End = 2 };

  /// Every byte of a data file or a save is combined with this by exclusive or. It is file format, not a secret.
  static constexpr std::uint8_t kScrambleKey = 0x5A;

  // Settings, made before Open.
  void SetURI(const URI& uri) { m_uri = uri; }
  const URI& GetURI() const { return m_uri; }
  void SetFileName(const Util::String& name) { m_fileName = name; }
  const Util::String& GetFileName() const { return m_fileName; }
  void SetAccessMode(ENUM_ACCESS_MODE mode) { m_accessMode = mode; }
  ENUM_ACCESS_MODE GetAccessMode() const { return m_accessMode; }
  void SetAccessPattern(ENUM_ACCESS_PATTERN pattern) { m_accessPattern = pattern; }
  ENUM_ACCESS_PATTERN GetAccessPattern() const { return m_accessPattern; }
  /// Turns scramble mode on or off.
  void SetEncrtpyDecrypt(bool scrambled) { m_isScrambled = scrambled; }

  // What this kind of stream can do.
  virtual bool CanRead() const { return false; }
  virtual bool CanWrite() const { return false; }
  virtual bool CanSeek() const { return false; }
  virtual bool CanBeMapped() const { return false; }

  // Opening and closing.
  virtual bool Open();
  virtual void Close();
  bool IsOpen() const { return m_isOpen; }
  /// Whether bytes were lost since the last Open. Ask after Close, which is when a full disk often shows.
  bool HasFailed() const { return m_hasFailed; }

  // The content. Sizes and positions count bytes.
  virtual void SetSize(int /*size*/) {}
  virtual int GetSize() const { return 0; }
  virtual int GetPosition() const { return 0; }
  virtual void Write(const void* /*data*/, int /*count*/) {}
  /// Returns the number of bytes read.
  virtual int Read(void* /*buffer*/, int /*count*/) { return 0; }
  virtual void Seek(int /*offset*/, ENUM_SEEK_ORIGIN /*origin*/) {}
  virtual void Flush() {}
  virtual bool Eof() const { return true; }

  // The whole content in one block, valid until Unmap or Close.
  virtual void* Map();
  virtual void Unmap() { m_isMapped = false; }
  bool IsMapped() const { return m_isMapped; }

 protected:
  bool IsScrambled() const { return m_isScrambled; }
  /// Scrambling and unscrambling are the same step.
  static void Scramble(void* data, int count);
  void SetFailed() { m_hasFailed = true; }

 private:
  URI m_uri;
  Util::String m_fileName;
  ENUM_ACCESS_MODE m_accessMode = ENUM_ACCESS_MODE::Read;
  ENUM_ACCESS_PATTERN m_accessPattern = ENUM_ACCESS_PATTERN::Sequential;
  bool m_isOpen = false;
  bool m_isMapped = false;
  bool m_isScrambled = false;
  bool m_hasFailed = false;
};

}  // namespace IO
