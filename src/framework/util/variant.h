#pragma once

#include <variant>

#include "framework/core/ref_count.h"
#include "framework/math/matrix44.h"
#include "framework/util/blob.h"
#include "framework/util/string.h"

namespace Util {

/// A value of one of a few kinds, with a name. Variants carry the arguments of state changes.
class Variant {
 public:
  /// The property system uses the same codes for its fields.
  enum class Type {
    Void = 0,
    Int = 1,
    Float = 2,
    Bool = 3,
    Float2 = 4,
    Float3 = 5,
    Float4 = 6,
    String = 7,
    Matrix44 = 8,
    Blob = 9,
    Object = 10,
    IntArray = 11,
    FloatArray = 12,
    BoolArray = 13,
    Float4Array = 14,
    StringArray = 15,
    Matrix44Array = 16,
    BlobArray = 17,
  };

  /// The alternatives stand in the order of their codes.
  using Value = std::variant<std::monostate, int, float, bool, Math::float2, Math::float3, Math::float4, String,
                             Math::matrix44, Blob, SmartPtr<Core::RefCount>, Array<int>, Array<float>, Array<bool>,
                             Array<Math::float4>, Array<String>, Array<Math::matrix44>, Array<Blob>>;

  Variant();
  /// `Variant("Force", 300.0f)`.
  template <class T>
  Variant(const String& name, T&& value) : Variant() {
    SetName(name);
    Set(std::forward<T>(value));
  }
  // Out of line: eighteen alternatives are slow to compile in every file that passes a variant on.
  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant();

  void Copy(const Variant& other) { *this = other; }
  /// Drops the value and keeps the name.
  void Delete();

  const String& GetName() const { return m_name; }
  void SetName(const String& name) { m_name = name; }
  Type GetType() const { return static_cast<Type>(m_value.index()); }

  // Setting. The type of the argument chooses the kind.
  void Set(int value);
  void Set(float value);
  void Set(bool value);
  void Set(Math::float2 value);
  void Set(Math::float3 value);
  void Set(Math::float4 value);
  void Set(const char* value);
  void Set(String value);
  void Set(const Math::matrix44& value);
  void Set(Blob value);
  void Set(Core::RefCount* value);
  template <class T>
  void Set(Array<T> value) {
    m_value.emplace<Array<T>>(std::move(value));
  }

  // Getting. Asking for another kind than the one held gives that kind's default value.
  template <class T>
  const T& Get() const {
    static const T kDefault{};
    const T* value = std::get_if<T>(&m_value);
    return value ? *value : kDefault;
  }
  int GetInt() const;
  float GetFloat() const;
  bool GetBool() const;
  Math::float2 GetFloat2() const;
  Math::float3 GetFloat3() const;
  Math::float4 GetFloat4() const;
  const String& GetString() const;
  Core::RefCount* GetObject() const;

 private:
  String m_name;
  Value m_value;
};

}  // namespace Util
