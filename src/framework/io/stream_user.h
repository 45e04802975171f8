#pragma once

#include <string>
#include <string_view>

#include "framework/core/ref_count.h"
#include "framework/core/smart_ptr.h"
#include "framework/io/stream.h"

namespace IO {

/// What readers and writers share: they are given a stream, opened, used and closed. One that finds its stream open
/// leaves it open, which lets it work in the middle of another's stream; otherwise it opens and closes the stream
/// itself. They can live on the stack:
///
///     IO::BinaryReader reader(IO::FileStream::ForFile(path));
///     if (reader.Open()) ...
class StreamUser : public Core::RefCount {
 public:
  ~StreamUser() override { StreamUser::Close(); }

  void SetStream(const SmartPtr<Stream>& stream) { m_stream = stream; }
  const SmartPtr<Stream>& GetStream() const { return m_stream; }
  bool HasStream() const { return m_stream != nullptr; }

  /// False, without a message, if there is no stream or it does not open.
  virtual bool Open();
  virtual void Close();
  bool IsOpen() const { return m_isOpen; }

  /// Whether anything has gone wrong since Open, here or in the stream. Of a writer, ask after Close.
  bool HasFailed() const { return m_hasFailed || (m_stream && m_stream->HasFailed()); }
  /// For a caller that finds that the data makes no sense.
  void SetFailed() { m_hasFailed = true; }

 protected:
  StreamUser(Stream::ENUM_ACCESS_MODE mode, const SmartPtr<Stream>& stream) : m_stream(stream), m_mode(mode) {}

  /// Closes the stream if Open opened it.
  void ReleaseStream();

 private:
  SmartPtr<Stream> m_stream;
  Stream::ENUM_ACCESS_MODE m_mode;
  bool m_isOpen = false;
  bool m_openedStream = false;
  bool m_hasFailed = false;
};

/// The base of every reader.
class StreamReader : public StreamUser {
  PUMO_CLASS(StreamReader, Core::RefCount);

 public:
  explicit StreamReader(const SmartPtr<Stream>& stream = nullptr)
      : StreamUser(Stream::ENUM_ACCESS_MODE::Read, stream) {}

  bool Eof() const { return GetStream()->Eof(); }
  /// Everything from the stream's position on, zero bytes included.
  std::string ReadRest();
};

/// The base of every writer.
class StreamWriter : public StreamUser {
  PUMO_CLASS(StreamWriter, Core::RefCount);

 public:
  explicit StreamWriter(const SmartPtr<Stream>& stream = nullptr)
      : StreamUser(Stream::ENUM_ACCESS_MODE::Write, stream) {}

 protected:
  void WriteBytes(std::string_view bytes) { GetStream()->Write(bytes.data(), static_cast<int>(bytes.size())); }
};

}  // namespace IO
