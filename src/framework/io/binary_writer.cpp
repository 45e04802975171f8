#include "framework/io/binary_writer.h"

#include <cmath>

#include "framework/io/log.h"
#include "framework/math/matrix44.h"
#include "framework/util/blob.h"

namespace IO {
namespace {

/// The low 16 bits of the whole part, of any float.
std::uint16_t Wrap(float value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::uint16_t>(static_cast<int>(std::fmod(value, BinaryWriter::kNormalizedRange + 1)));
}

}  // namespace

PUMO_REGISTER(IO::BinaryWriter);

void BinaryWriter::WriteFloatAsNormalizedUByte2(float value) {
  WriteUShort(Wrap((value + 1) * (kNormalizedRange / 2)));
}

void BinaryWriter::WriteFloatAsUnsignedNormalizedUByte2(float value) { WriteUShort(Wrap(value * kNormalizedRange)); }

void BinaryWriter::WriteMatrix44(const Math::matrix44& value) { WritePlain(value); }

void BinaryWriter::WriteString(const Util::String& text) {
  if (text.Length() > kLongestString) {
    g_error("BinaryWriter::WriteString : a text of %d bytes is too long to store", text.Length());
    SetFailed();
    WriteUShort(0);
    return;
  }
  WriteUShort(static_cast<std::uint16_t>(text.Length()));
  WriteBytes(text);
}

void BinaryWriter::WriteBlob(const Util::Blob& blob) {
  WriteInt(blob.Size());
  WriteRawData(blob.GetPtr(), blob.Size());
}

}  // namespace IO
