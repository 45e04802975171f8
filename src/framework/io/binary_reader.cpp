#include "framework/io/binary_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "framework/io/binary_writer.h"
#include "framework/io/log.h"
#include "framework/math/matrix44.h"
#include "framework/util/blob.h"

namespace IO {

static_assert(std::endian::native == std::endian::little, "Values are copied between files and memory as they are");
static_assert(sizeof(Math::float2) == 8 && sizeof(Math::float3) == 12 && sizeof(Math::float4) == 16 &&
              sizeof(Math::matrix44) == 64);

PUMO_REGISTER(IO::BinaryReader);

bool BinaryReader::Open() {
  m_cutOffAt = kNotCutOff;
  m_endedBetweenEntries = false;
  return StreamReader::Open();
}

float BinaryReader::ReadFloatFromNormalizedUByte2() { return ReadUShort() / (BinaryWriter::kNormalizedRange / 2) - 1; }

float BinaryReader::ReadFloatFromUnsignedNormalizedUByte2() { return ReadUShort() / BinaryWriter::kNormalizedRange; }

Math::point BinaryReader::ReadPoint() {
  const Math::float3 stored = ReadFloat3();
  return {stored.x, stored.y, stored.z};
}

Math::vector BinaryReader::ReadVector() {
  const Math::float3 stored = ReadFloat3();
  return {stored.x, stored.y, stored.z};
}

Math::matrix44 BinaryReader::ReadMatrix44() { return ReadPlain<Math::matrix44>(); }

Util::String BinaryReader::ReadString() {
  const int start = GetStream()->GetPosition();
  const int length = ReadUShort();
  std::string bytes(length, '\0');
  ReadRawData(bytes.data(), length);
  // The length is part of the text.
  if (m_cutOffAt > start) m_cutOffAt = start;
  Util::String text;
  if (!HasFailed()) text.Set(bytes.data(), length);
  return text;
}

Util::Blob BinaryReader::ReadBlob() {
  const int start = GetStream()->GetPosition();
  const int size = std::max(ReadInt(), 0);
  // A blob is one value, and a size beyond the end is not worth the memory that it asks for.
  if (!HasFailed() && size > GetStream()->GetSize() - GetStream()->GetPosition()) {
    m_cutOffAt = start;
    SetFailed();
  }
  if (HasFailed()) return {};
  std::string bytes(size, '\0');
  ReadRawData(bytes.data(), size);
  return HasFailed() ? Util::Blob() : Util::Blob(bytes.data(), size);
}

void BinaryReader::ReadRawData(void* buffer, int count) {
  if (count < 1) return;
  // A value that is asked for after the end is one more that the data lacks, so it is no longer whole up to a count.
  m_endedBetweenEntries = m_endedBetweenEntries && !HasFailed();
  if (!HasFailed()) {
    const int start = GetStream()->GetPosition();
    if (GetStream()->Read(buffer, count) == count) return;
    if (GetStream()->Eof()) m_cutOffAt = start;
  }
  SetFailed();
  std::memset(buffer, 0, count);
}

int BinaryReader::ReadCount() { return std::max(ReadInt(), 0); }

bool BinaryReader::HasNextEntry() {
  if (HasFailed()) return false;
  // The size, because a file stream knows its end only once a read has run into it.
  if (GetStream()->GetPosition() < GetStream()->GetSize()) return true;
  m_cutOffAt = GetStream()->GetPosition();
  m_endedBetweenEntries = true;
  SetFailed();
  return false;
}

bool BinaryReader::ReportCutOff(const Util::String& name) const {
  if (m_cutOffAt == kNotCutOff) return false;
  const int size = GetStream()->GetSize();
  if (m_endedBetweenEntries) {
    g_error("%s is cut off at byte %d, where a list says that more entries follow", name.AsCharPtr(), size);
  } else {
    g_error("%s is cut off at byte %d, in the value that begins at byte %d", name.AsCharPtr(), size, m_cutOffAt);
  }
  return true;
}

}  // namespace IO
