/*
 * Opens a stream for a reader or writer and notes whether it did so itself, since only then may it
 * close the stream again.
 */
#include "framework/io/stream_user.h"

#include <algorithm>
#include <utility>

namespace IO {

PUMO_REGISTER(IO::StreamReader);
PUMO_REGISTER(IO::StreamWriter);

bool StreamUser::Open() {
  if (m_stream && !m_stream->IsOpen()) {
    m_stream->SetAccessMode(m_mode);
    m_openedStream = m_stream->Open();
  }
  m_isOpen = m_stream && m_stream->IsOpen();
  m_hasFailed = !m_isOpen;
  return m_isOpen;
}

void StreamUser::Close() {
  ReleaseStream();
  m_isOpen = false;
}

void StreamUser::ReleaseStream() {
  // The note is cleared first, so a second call closes nothing.
  if (std::exchange(m_openedStream, false) && m_stream && m_stream->IsOpen()) m_stream->Close();
}

std::string StreamReader::ReadRest() {
  Stream& stream = *GetStream();
  const int size = std::max(stream.GetSize() - stream.GetPosition(), 0);
  std::string bytes(size, '\0');
  const int read = stream.Read(bytes.data(), size);
  // A short read counts as a failure, yet the bytes that came are returned.
  if (read != size) SetFailed();
  bytes.resize(read);
  return bytes;
}

}  // namespace IO
