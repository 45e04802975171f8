#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "framework/io/stream_user.h"
#include "framework/io/value_text.h"

namespace IO {

/// Builds one compact JSON object, and writes it to the stream at Close. Open starts that object; everything else needs
/// an open writer. An empty name gives a value without a key, as the elements of an array are.
class JsonWriter : public StreamWriter {
  PUMO_CLASS(JsonWriter, StreamWriter);

 public:
  explicit JsonWriter(const SmartPtr<Stream>& stream = nullptr);
  ~JsonWriter() override;

  bool Open() override;
  void Close() override;

  // Nesting, in pairs.
  void StartObject(const Util::String& name);
  void EndObject();
  void StartArray(const Util::String& name);
  void EndArray();
  /// The key of the nameless value that follows; this one may be empty.
  void SetKey(const Util::String& name);

  // Values. JSON cannot spell a number that is not finite: one is a failure, and is written as null.
  void SetString(const Util::String& name, const Util::String& value);
  void SetBool(const Util::String& name, bool value);
  void SetInt(const Util::String& name, int value);
  void SetFloat(const Util::String& name, float value) { SetDouble(name, value); }
  void SetDouble(const Util::String& name, double value);
  void SetFloat2(const Util::String& name, const Math::float2& value);
  void SetFloat3(const Util::String& name, const Math::float3& value);
  void SetFloat4(const Util::String& name, const Math::float4& value);
  void SetMatrix44(const Util::String& name, const Math::matrix44& value);

  /// The text so far, which outlives Close.
  std::string_view GetStrBuffer() const;

 private:
  struct Output;

  void SetKeyIfAny(const Util::String& name);
  void SetFloats(const Util::String& name, std::span<const float> values);

  std::unique_ptr<Output> m_output;
};

}  // namespace IO
