#pragma once

#include <cstdint>

#include "framework/io/stream_user.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"

namespace Util {
class Blob;
}

namespace IO {

/// Reads little-endian values that lie back to back, without names or tags. A read past the end gives zero or nothing,
/// and so does every read after it; HasFailed then says so, which lets a caller check once, when it is done.
class BinaryReader : public StreamReader {
  PUMO_CLASS(BinaryReader, StreamReader);

 public:
  static constexpr int kNotCutOff = -1;

  using StreamReader::StreamReader;

  bool Open() override;

  // Numbers.
  std::int8_t ReadChar() { return ReadPlain<std::int8_t>(); }
  std::uint8_t ReadUChar() { return ReadPlain<std::uint8_t>(); }
  bool ReadBool() { return ReadUChar() != 0; }
  std::int16_t ReadShort() { return ReadPlain<std::int16_t>(); }
  std::uint16_t ReadUShort() { return ReadPlain<std::uint16_t>(); }
  std::int32_t ReadInt() { return ReadPlain<std::int32_t>(); }
  std::uint32_t ReadUInt() { return ReadPlain<std::uint32_t>(); }
  float ReadFloat() { return ReadPlain<float>(); }
  double ReadDouble() { return ReadPlain<double>(); }
  /// -1 to 1, from 16 bits.
  float ReadFloatFromNormalizedUByte2();
  /// 0 to 1, from 16 bits.
  float ReadFloatFromUnsignedNormalizedUByte2();

  // Vectors. Points and directions are stored without w.
  Math::float2 ReadFloat2() { return ReadPlain<Math::float2>(); }
  Math::float3 ReadFloat3() { return ReadPlain<Math::float3>(); }
  Math::float4 ReadFloat4() { return ReadPlain<Math::float4>(); }
  Math::point ReadPoint();
  Math::vector ReadVector();
  Math::matrix44 ReadMatrix44();

  // Runs of bytes.
  /// A 16-bit length and the bytes.
  Util::String ReadString();
  /// A 32-bit size and the bytes.
  Util::Blob ReadBlob();
  void ReadRawData(void* buffer, int count);
  /// The number of things that follow; 0 or less is none. It is not held against the size of the stream: a caller
  /// reads the things until the stream runs out, and so keeps all that are whole.
  int ReadCount();

  /// Before each entry of a list: whether it can be read. A stream that ends here counts as cut off, but what was read
  /// until then is whole.
  bool HasNextEntry();

  // Where the stream ran out.
  /// The position of the value that the stream ended in, or kNotCutOff.
  int GetCutOffAt() const { return m_cutOffAt; }
  /// Whether the stream ended where an entry of a list would have begun, and nothing more was asked of it. Only a
  /// count said more than the stream holds, and everything that was read is whole.
  bool EndedBetweenEntries() const { return m_endedBetweenEntries; }
  /// Logs where the stream ran out, if it did, naming it as the file `name`; gives whether it did.
  bool ReportCutOff(const Util::String& name) const;

 private:
  template <class T>
  T ReadPlain() {
    T value;
    ReadRawData(&value, sizeof value);
    return value;
  }

  int m_cutOffAt = kNotCutOff;
  bool m_endedBetweenEntries = false;
};

}  // namespace IO
