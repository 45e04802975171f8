#pragma once

#include <memory>
#include <vector>

#include "framework/io/stream_user.h"
#include "framework/io/value_text.h"
#include "framework/util/array.h"

namespace IO {

/// A place in an open JsonReader's document, or a missing one. The text comes from outside, so nothing is taken on
/// trust: asking a value for what it is not gives false or a missing value, and the reader remembers it.
class JsonValue {
 public:
  JsonValue() = default;

  bool Exists() const { return m_value != nullptr; }
  bool IsObject() const;
  /// The same, where anything else is a mistake in the document.
  bool ExpectObject() const { return Expect(IsObject()); }

  // What an object or an array holds, in the document's order.
  JsonValue Member(const char* name) const;
  std::vector<std::pair<Util::String, JsonValue>> Members() const;
  std::vector<JsonValue> Elements() const;

  // Each stores the value and gives true if it is of that type. A vector is an array with enough numbers.
  bool Get(bool& value) const;
  bool Get(int& value) const;
  bool Get(float& value) const;
  bool Get(double& value) const;
  bool Get(Util::String& value) const;
  bool Get(Math::float2& value) const;
  bool Get(Math::float3& value) const;
  bool Get(Math::float4& value) const;
  bool Get(Math::matrix44& value) const;
  /// For a value of the right type that says what it cannot: false makes it a mistake in the document too.
  bool Expect(bool hasType) const;

 private:
  friend class JsonReader;
  JsonValue(const void* value, bool* mistyped) : m_value(value), m_mistyped(mistyped) {}

  /// The parser's value, untyped to keep its templates out of this header.
  const void* m_value = nullptr;
  bool* m_mistyped = nullptr;
};

/// Parses a whole stream at Open, and then reads the members of one object at a time, starting with the root.
class JsonReader : public StreamReader {
  PUMO_CLASS(JsonReader, StreamReader);

 public:
  explicit JsonReader(const SmartPtr<Stream>& stream = nullptr);
  ~JsonReader() override;

  /// Text that does not parse, or is not an object, leaves the reader closed.
  bool Open() override;
  void Close() override;
  /// Whether a value was there but not of the type that was asked for, since Open.
  bool HasMistypedValue() const { return m_mistyped; }

  // Entering and leaving, in pairs. In a member that is missing, every lookup misses.
  void StartObject(const Util::String& name) { SetCustomeObject(GetArray(name.AsCharPtr())); }
  void EndObject();
  void SetCustomeObject(JsonValue value) { m_entered.push_back(value); }
  void ReleaseCustomeObject() { EndObject(); }

  // The current object.
  JsonValue GetCurObject() const { return m_entered.empty() ? m_root : m_entered.back(); }
  JsonValue GetArray(const char* name) const { return GetCurObject().Member(name); }
  bool HasMember(const char* name) const { return GetArray(name).Exists(); }
  /// Any name can be entered.
  bool HasObject(const Util::String& /*name*/) const { return true; }
  /// JSON has no attributes.
  Util::Array<Util::String> GetAttrs() const { return {}; }

  // A member that is missing or of another type gives zero, false or nothing.
  Util::String GetString(const char* name) const { return GetOrZero<Util::String>(name); }
  bool GetBool(const char* name) const { return GetOrZero<bool>(name); }
  int GetInt(const char* name) const { return GetOrZero<int>(name); }
  float GetFloat(const char* name) const { return GetOrZero<float>(name); }
  double GetDouble(const char* name) const { return GetOrZero<double>(name); }
  Math::float2 GetFloat2(const char* name) const { return GetOrZero<Math::float2>(name); }
  Math::float3 GetFloat3(const char* name) const { return GetOrZero<Math::float3>(name); }
  Math::float4 GetFloat4(const char* name) const { return GetOrZero<Math::float4>(name); }
  Math::matrix44 GetMatrix44(const char* name) const;

 private:
  struct Document;

  template <class T>
  T GetOrZero(const char* name) const {
    T value{};
    GetArray(name).Get(value);
    return value;
  }

  std::unique_ptr<Document> m_document;
  JsonValue m_root;
  bool m_mistyped = false;
  std::vector<JsonValue> m_entered;
};

}  // namespace IO
