/*
 * Keeps the open, failed and mapped flags for derived streams. Open clears an old failure, Close
 * unmaps first and leaves the failure readable.
 */
#include "framework/io/stream.h"

namespace IO {

PUMO_REGISTER(IO::Stream);

bool Stream::Open() {
  m_isOpen = true;
  m_hasFailed = false;
  return true;
}

void Stream::Close() {
  if (m_isMapped) Unmap();
  m_isOpen = false;
}

void* Stream::Map() {
  m_isMapped = true;
  return nullptr;
}

void Stream::Scramble(void* data, int count) {
  auto* bytes = static_cast<std::uint8_t*>(data);
  for (int i = 0; i < count; ++i) bytes[i] ^= kScrambleKey;
}

}  // namespace IO
