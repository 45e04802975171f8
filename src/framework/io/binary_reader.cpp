#include "framework/io/binary_reader.h"

#include <bit>
#include <cstring>
#include <string>

#include "framework/io/binary_writer.h"
#include "framework/math/matrix44.h"
#include "framework/util/blob.h"

namespace IO {

static_assert(std::endian::native == std::endian::little, "Values are copied between files and memory as they are");
static_assert(sizeof(Math::float2) == 8 && sizeof(Math::float3) == 12 && sizeof(Math::float4) == 16 &&
              sizeof(Math::matrix44) == 64);

PUMO_REGISTER(IO::BinaryReader);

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
  const int length = ReadUShort();
  std::string bytes(length, '\0');
  ReadRawData(bytes.data(), length);
  Util::String text;
  if (!HasFailed()) text.Set(bytes.data(), length);
  return text;
}

Util::Blob BinaryReader::ReadBlob() {
  const int size = ReadCount(1);
  std::string bytes(size, '\0');
  ReadRawData(bytes.data(), size);
  return HasFailed() ? Util::Blob() : Util::Blob(bytes.data(), size);
}

void BinaryReader::ReadRawData(void* buffer, int count) {
  if (count < 1 || (!HasFailed() && GetStream()->Read(buffer, count) == count)) return;
  SetFailed();
  std::memset(buffer, 0, count);
}

int BinaryReader::ReadCount(int leastBytesEach) {
  const int count = ReadInt();
  if (count == 0) return 0;
  if (count > 0 && count <= (GetStream()->GetSize() - GetStream()->GetPosition()) / leastBytesEach) return count;
  SetFailed();
  return 0;
}

}  // namespace IO
