/*
 * Streams values through a RapidJSON writer into a text buffer in memory, and passes that text on
 * in one piece at Close. Open begins the root object and Close ends it, so callers balance only
 * what they start themselves. Each setter writes its key, if it has one, and then its value.
 */
#include "framework/io/json_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <bit>
#include <cmath>

#include "framework/math/matrix44.h"

namespace IO {

// The text must be declared before the writer, which is constructed on it.
struct JsonWriter::Output {
  rapidjson::StringBuffer text;
  rapidjson::Writer<rapidjson::StringBuffer> json{text};
};

PUMO_REGISTER(IO::JsonWriter);

JsonWriter::JsonWriter(const SmartPtr<Stream>& stream) : StreamWriter(stream) {}
// The base destructor closes only its own part. The JSON has to be ended and written here, while
// the output still exists.
JsonWriter::~JsonWriter() { JsonWriter::Close(); }

bool JsonWriter::Open() {
  Close();
  if (!StreamWriter::Open()) return false;
  m_output = std::make_unique<Output>();
  m_output->json.StartObject();
  return true;
}

// The open check keeps a second Close from writing the text again. The bytes must go out before
// the base closes the stream, and the output is kept for GetStrBuffer.
void JsonWriter::Close() {
  if (IsOpen()) {
    EndObject();
    WriteBytes(GetStrBuffer());
  }
  StreamWriter::Close();
}

void JsonWriter::StartObject(const Util::String& name) {
  SetKeyIfAny(name);
  m_output->json.StartObject();
}

void JsonWriter::EndObject() { m_output->json.EndObject(); }

void JsonWriter::StartArray(const Util::String& name) {
  SetKeyIfAny(name);
  m_output->json.StartArray();
}

void JsonWriter::EndArray() { m_output->json.EndArray(); }

void JsonWriter::SetKey(const Util::String& name) { m_output->json.Key(name.AsCharPtr()); }

void JsonWriter::SetKeyIfAny(const Util::String& name) {
  if (!name.IsEmpty()) SetKey(name);
}

void JsonWriter::SetString(const Util::String& name, const Util::String& value) {
  SetKeyIfAny(name);
  m_output->json.String(value.AsCharPtr());
}

void JsonWriter::SetBool(const Util::String& name, bool value) {
  SetKeyIfAny(name);
  m_output->json.Bool(value);
}

void JsonWriter::SetInt(const Util::String& name, int value) {
  SetKeyIfAny(name);
  m_output->json.Int(value);
}

void JsonWriter::SetDouble(const Util::String& name, double value) {
  SetKeyIfAny(name);
  if (std::isfinite(value)) {
    m_output->json.Double(value);
  } else {
    // Null still fills the value's place, so a key already written does not stay without one.
    m_output->json.Null();
    SetFailed();
  }
}

void JsonWriter::SetFloat2(const Util::String& name, const Math::float2& value) {
  SetFloats(name, std::array{value.x, value.y});
}

void JsonWriter::SetFloat3(const Util::String& name, const Math::float3& value) {
  SetFloats(name, std::array{value.x, value.y, value.z});
}

void JsonWriter::SetFloat4(const Util::String& name, const Math::float4& value) {
  SetFloats(name, std::array{value.x, value.y, value.z, value.w});
}

void JsonWriter::SetMatrix44(const Util::String& name, const Math::matrix44& value) {
  SetFloats(name, std::bit_cast<std::array<float, 16>>(value));
}

// Elements go out with an empty name and so without keys: 1 and 2 under "size" become
// "size":[1.0,2.0].
void JsonWriter::SetFloats(const Util::String& name, std::span<const float> values) {
  StartArray(name);
  for (const float value : values) SetFloat({}, value);
  EndArray();
}

std::string_view JsonWriter::GetStrBuffer() const {
  return m_output ? std::string_view(m_output->text.GetString(), m_output->text.GetSize()) : std::string_view();
}

}  // namespace IO
