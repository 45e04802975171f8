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

/// Writes what BinaryReader reads. Ask HasFailed after Close to know that all of it arrived.
class BinaryWriter : public StreamWriter {
  PUMO_CLASS(BinaryWriter, StreamWriter);

 public:
  /// A string's length is stored in 16 bits.
  static constexpr int kLongestString = 0xFFFF;
  /// The stored number that stands for 1 in the two normalized forms.
  static constexpr float kNormalizedRange = 65535.0f;

  using StreamWriter::StreamWriter;

  // Numbers.
  void WriteChar(char value) { WritePlain(value); }
  void WriteUChar(std::uint8_t value) { WritePlain(value); }
  void WriteBool(bool value) { WriteUChar(value ? 1 : 0); }
  void WriteShort(std::int16_t value) { WritePlain(value); }
  void WriteUShort(std::uint16_t value) { WritePlain(value); }
  void WriteInt(std::int32_t value) { WritePlain(value); }
  void WriteUInt(std::uint32_t value) { WritePlain(value); }
  void WriteFloat(float value) { WritePlain(value); }
  void WriteDouble(double value) { WritePlain(value); }
  /// -1 to 1 in 16 bits; other values wrap around.
  void WriteFloatAsNormalizedUByte2(float value);
  /// 0 to 1 in 16 bits; other values wrap around.
  void WriteFloatAsUnsignedNormalizedUByte2(float value);

  // Vectors. Points and directions are stored without w.
  void WriteFloat2(const Math::float2& value) { WritePlain(value); }
  void WriteFloat3(const Math::float3& value) { WritePlain(value); }
  void WriteFloat4(const Math::float4& value) { WritePlain(value); }
  void WritePoint(const Math::point& value) { WriteFloat3({value.x, value.y, value.z}); }
  void WriteVector(const Math::vector& value) { WriteFloat3({value.x, value.y, value.z}); }
  void WriteMatrix44(const Math::matrix44& value);

  // Runs of bytes.
  /// A string that is too long is a failure, and is written as an empty one.
  void WriteString(const Util::String& text);
  void WriteBlob(const Util::Blob& blob);
  void WriteRawData(const void* data, int count) { GetStream()->Write(data, count); }

 private:
  template <class T>
  void WritePlain(const T& value) {
    WriteRawData(&value, sizeof value);
  }
};

}  // namespace IO
