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
  /// An empty string still has its length.
  static constexpr int kShortestString = 2;

  using StreamReader::StreamReader;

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
  /// The number of things that follow, each at least that large. A number that the stream cannot hold is a failure.
  int ReadCount(int leastBytesEach);

 private:
  template <class T>
  T ReadPlain() {
    T value;
    ReadRawData(&value, sizeof value);
    return value;
  }
};

}  // namespace IO
