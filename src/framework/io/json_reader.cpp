/*
 * Parses the text of a stream into a RapidJSON document and hands out JsonValue handles to places
 * in it. The handles own nothing: each points into the document and at the reader's mistyped flag,
 * so they hold only until the reader closes. Typed lookups go through Expect, which sets that flag
 * when a value is there but has another type. The reader keeps a stack of entered values, whose
 * top, or else the root, answers lookups by name.
 */
#include "framework/io/json_reader.h"

#include <rapidjson/document.h>

#include <array>
#include <bit>

#include "framework/io/text_reader.h"
#include "framework/math/matrix44.h"

namespace IO {
namespace {

/// A missing value behaves as null.
const rapidjson::Value& Parsed(const void* value) {
  // Static, because the caller gets a reference that must outlive this call.
  static const rapidjson::Value kNull;
  return value ? *static_cast<const rapidjson::Value*>(value) : kNull;
}

// The vector's own size sets how many numbers are needed: the 64 bytes of a matrix44 ask for 16.
// Further elements are ignored, and a short array leaves the vector as it was.
template <class Vector>
bool GetFloats(const JsonValue& array, Vector& vector) {
  std::array<float, sizeof(Vector) / sizeof(float)> floats{};
  const std::vector<JsonValue> elements = array.Elements();
  for (size_t i = 0; i < floats.size(); ++i) {
    if (i >= elements.size() || !elements[i].Get(floats[i])) return false;
  }
  vector = std::bit_cast<Vector>(floats);
  return true;
}

}  // namespace

// A missing value is no mistake. It may also have no flag to point at, so existence is tested
// before the flag is written.
bool JsonValue::Expect(bool hasType) const {
  if (Exists() && !hasType) *m_mistyped = true;
  return hasType;
}

bool JsonValue::IsObject() const { return Parsed(m_value).IsObject(); }

JsonValue JsonValue::Member(const char* name) const {
  if (!ExpectObject()) return {};
  const auto member = Parsed(m_value).FindMember(name);
  return member == Parsed(m_value).MemberEnd() ? JsonValue() : JsonValue(&member->value, m_mistyped);
}

std::vector<std::pair<Util::String, JsonValue>> JsonValue::Members() const {
  std::vector<std::pair<Util::String, JsonValue>> members;
  if (!ExpectObject()) return members;
  members.reserve(Parsed(m_value).MemberCount());
  for (const auto& member : Parsed(m_value).GetObject()) {
    members.emplace_back(member.name.GetString(), JsonValue(&member.value, m_mistyped));
  }
  return members;
}

std::vector<JsonValue> JsonValue::Elements() const {
  std::vector<JsonValue> elements;
  if (!Expect(Parsed(m_value).IsArray())) return elements;
  elements.reserve(Parsed(m_value).Size());
  for (const auto& element : Parsed(m_value).GetArray()) elements.push_back(JsonValue(&element, m_mistyped));
  return elements;
}

bool JsonValue::Get(bool& value) const {
  if (!Expect(Parsed(m_value).IsBool())) return false;
  value = Parsed(m_value).GetBool();
  return true;
}

// A number written as 1.0, or one beyond 32 bits, is not an int here and counts as mistyped.
bool JsonValue::Get(int& value) const {
  if (!Expect(Parsed(m_value).IsInt())) return false;
  value = Parsed(m_value).GetInt();
  return true;
}

bool JsonValue::Get(float& value) const {
  if (!Expect(Parsed(m_value).IsNumber())) return false;
  value = Parsed(m_value).GetFloat();
  return true;
}

bool JsonValue::Get(double& value) const {
  if (!Expect(Parsed(m_value).IsNumber())) return false;
  value = Parsed(m_value).GetDouble();
  return true;
}

bool JsonValue::Get(Util::String& value) const {
  if (!Expect(Parsed(m_value).IsString())) return false;
  value = Parsed(m_value).GetString();
  return true;
}

// The outer Expect marks an array that is too short: [1, 2] read as a float3 misses its third
// element, which by itself would pass as merely missing.
bool JsonValue::Get(Math::float2& value) const { return Expect(GetFloats(*this, value)); }
bool JsonValue::Get(Math::float3& value) const { return Expect(GetFloats(*this, value)); }
bool JsonValue::Get(Math::float4& value) const { return Expect(GetFloats(*this, value)); }
bool JsonValue::Get(Math::matrix44& value) const { return Expect(GetFloats(*this, value)); }

struct JsonReader::Document {
  rapidjson::Document parsed;
};

PUMO_REGISTER(IO::JsonReader);

JsonReader::JsonReader(const SmartPtr<Stream>& stream) : StreamReader(stream) {}
JsonReader::~JsonReader() = default;

bool JsonReader::Open() {
  Close();
  if (!StreamReader::Open()) return false;
  TextReader textReader(GetStream());
  const Util::String text = textReader.Open() ? textReader.ReadAll() : Util::String();
  // The parsed document keeps its own copy of the text, so the stream can go before parsing
  // starts. A stream that could not be read arrives below as empty text, which fails to parse.
  ReleaseStream();

  m_document = std::make_unique<Document>();
  // The default parser recurses, so that enough opening brackets would overflow the stack.
  m_document->parsed.Parse<rapidjson::kParseIterativeFlag>(text.AsCharPtr());
  if (m_document->parsed.HasParseError() || !m_document->parsed.IsObject()) {
    SetFailed();
    Close();
    return false;
  }
  m_root = JsonValue(static_cast<const rapidjson::Value*>(&m_document->parsed), &m_mistyped);
  m_mistyped = false;
  return true;
}

// Drops the handles along with the document they point into. The failure mark stays, so a failed
// Open can still be told afterwards.
void JsonReader::Close() {
  m_entered.clear();
  m_root = {};
  m_document.reset();
  StreamReader::Close();
}

// One call too many leaves the root as the current object.
void JsonReader::EndObject() {
  if (!m_entered.empty()) m_entered.pop_back();
}

Math::matrix44 JsonReader::GetMatrix44(const char* name) const { return GetOrZero<Math::matrix44>(name); }

}  // namespace IO
