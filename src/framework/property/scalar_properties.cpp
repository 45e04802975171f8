/*
 * Moves plain values, alone or in fixed arrays, between an object's field and its binary, XML,
 * JSON and text forms. The forms reach the field through GetValue and SetValue, which add the
 * element index to the field's address and accept a missing object: a write then gives default
 * values, and a read drops what it has read. In the binary and XML loops a single value counts as
 * an array of one. The binary and JSON writers pick their operation by type at compile time, while
 * XML and the texts rely on ToText and FromText.
 */
#include "framework/property/scalar_properties.h"

#include <cstring>

#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/property/checked_text.h"
#include "framework/property/field_access.h"

namespace {

/// The operations of the readers and writers that handle one type.
template <auto ReadBinary, auto WriteBinary, auto WriteJson>
struct FormsOf {
  static constexpr auto kReadBinary = ReadBinary;
  static constexpr auto kWriteBinary = WriteBinary;
  static constexpr auto kWriteJson = WriteJson;
};

using In = IO::BinaryReader;
using Out = IO::BinaryWriter;
using Json = IO::JsonWriter;

// Left undefined, so that a type without a specialization below fails to compile.
template <class T>
struct Forms;
template <>
struct Forms<bool> : FormsOf<&In::ReadBool, &Out::WriteBool, &Json::SetBool> {};
template <>
struct Forms<int> : FormsOf<&In::ReadInt, &Out::WriteInt, &Json::SetInt> {};
template <>
struct Forms<float> : FormsOf<&In::ReadFloat, &Out::WriteFloat, &Json::SetFloat> {};
template <>
struct Forms<Math::float2> : FormsOf<&In::ReadFloat2, &Out::WriteFloat2, &Json::SetFloat2> {};
template <>
struct Forms<Math::float3> : FormsOf<&In::ReadFloat3, &Out::WriteFloat3, &Json::SetFloat3> {};
template <>
struct Forms<Math::float4> : FormsOf<&In::ReadFloat4, &Out::WriteFloat4, &Json::SetFloat4> {};
template <>
struct Forms<Util::String> : FormsOf<&In::ReadString, &Out::WriteString, &Json::SetString> {};

/// The field of an int may be declared as an enum, which only a copy of the bytes may treat as an int.
template <class T>
void CopyValue(T* to, const T* from) {
  if constexpr (std::is_same_v<T, int>) {
    // Assigning through an int pointer would break the aliasing rules when the field is really an
    // enum. The copy takes sizeof(int) bytes, so such an enum must be as wide as an int.
    std::memcpy(to, from, sizeof(int));
  } else {
    *to = *from;
  }
}

/// How many of the comma-separated pieces of an array's text make one value.
template <class T>
constexpr int kPiecesPerValue = std::is_class_v<T> && !std::is_same_v<T, Util::String> ? sizeof(T) / sizeof(float) : 1;

}  // namespace

template <class T>
PropertyTypeScalar<T>::PropertyTypeScalar(const Util::String& name, std::size_t offset)
    : PropertyTypeBase(name, offset, sizeof(T), Property::KindOf<T>()) {}

template <class T>
T PropertyTypeScalar<T>::GetValue(const Core::RefCount* object, int index) const {
  T value{};
  if (object) CopyValue(&value, &FieldOf<T>(object) + index);
  return value;
}

template <class T>
bool PropertyTypeScalar<T>::SetValue(Core::RefCount* object, const T& value, int index) const {
  if (object) CopyValue(&FieldOf<T>(object) + index, &value);
  return object != nullptr;
}

// Neither a name nor a count is written, so the reader must know the same length: an array of
// three floats is just three WriteFloat calls.
template <class T>
void PropertyTypeScalar<T>::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  for (int i = 0; i < GetCount(); ++i) (writer.*Forms<T>::kWriteBinary)(GetValue(object, i));
}

template <class T>
void PropertyTypeScalar<T>::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  // The value is read even if there is no object to take it, which keeps the reader in step for
  // the fields that follow.
  for (int i = 0; i < GetCount(); ++i) SetValue(object, (reader.*Forms<T>::kReadBinary)(), i);
}

template <class T>
Util::String PropertyTypeScalar<T>::GetElementName(int index) const {
  return IsArray() ? GetName() + IO::ToText(index) : GetName();
}

template <class T>
void PropertyTypeScalar<T>::WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const {
  for (int i = 0; i < GetCount(); ++i) {
    writer.BeginNode(GetElementName(i));
    writer.SetString("value", IO::ToText(GetValue(object, i)));
    writer.EndNode();
  }
}

template <class T>
void PropertyTypeScalar<T>::ReadXML(Core::RefCount* object, IO::XmlReader& reader) const {
  for (int i = 0; i < GetCount(); ++i) {
    // A missing element leaves its value in the object as it was, and the later elements are still
    // looked for.
    if (!reader.SetToFirstChild(GetElementName(i))) continue;
    if (reader.HasAttr("value")) {
      SetValue(object, IO::FromText<T>(Property::ReadCheckedText(reader, "value", *this)), i);
    } else {
      reader.Reject("it has no value");
    }
    // Pairs with SetToFirstChild, also after a rejected element. Without it the next name would be
    // looked for inside this one.
    reader.SetToParent();
  }
}

template <class T>
void PropertyTypeScalar<T>::WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool) const {
  if (IsArray()) {
    writer.StartArray(GetName());
    // Empty strings are written here too, since leaving one out would move those after it to a
    // lower index.
    for (int i = 0; i < GetCount(); ++i) (writer.*Forms<T>::kWriteJson)({}, GetValue(object, i));
    writer.EndArray();
    return;
  }
  if constexpr (std::is_same_v<T, Util::String>) {
    if (GetValue(object).IsEmpty()) return;
  }
  (writer.*Forms<T>::kWriteJson)(GetName(), GetValue(object));
}

template <class T>
void PropertyTypeScalar<T>::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool) const {
  const auto read = [&](const IO::JsonValue& stored, int index) {
    T value{};
    if (!stored.Get(value)) return;
    if constexpr (std::is_same_v<T, Util::String>) {
      if (!Property::CheckJsonText(stored, GetName(), value, GetType())) return;
    }
    SetValue(object, value, index);
  };
  const IO::JsonValue member = reader.GetArray(GetName().AsCharPtr());
  // Most are single values, and a cloud copy has hundreds of them.
  if (!IsArray()) return read(member, 0);
  const std::vector<IO::JsonValue> stored = member.Elements();
  // Elements keep their places. With four in the field and two stored, only 0 and 1 are set;
  // surplus stored ones are ignored, and a refused one is skipped without moving the others.
  for (int i = 0; i < std::min(GetCount(), static_cast<int>(stored.size())); ++i) read(stored[i], i);
}

template <class T>
Util::Array<Util::String> PropertyTypeScalar<T>::GetTexts(const Core::RefCount* object) const {
  Util::Array<Util::String> texts;
  for (int i = 0; i < GetCount(); ++i) texts.Append(IO::ToText(GetValue(object, i)));
  return texts;
}

template <class T>
Util::String PropertyTypeScalar<T>::GetValueWithString(const Core::RefCount* object) const {
  return Util::String::Concatenate(GetTexts(object), ",");
}

template <class T>
void PropertyTypeScalar<T>::SetValueWithString(Core::RefCount* object, const Util::String& text) const {
  // A single value takes the whole text, so a lone string keeps its commas.
  if (!IsArray()) {
    SetValue(object, IO::FromText<T>(text));
    return;
  }
  const Util::Array<Util::String> pieces = text.Tokenize(",");
  // Each round starts with `next` at a multiple of the pieces per value and takes one whole value.
  // For two float2 elements, "1,2,3,4,5" gives "1,2" and "3,4"; a third element would stay as it
  // was, because 4 + 2 is more than 5 pieces.
  for (int i = 0, next = 0; i < GetCount() && next + kPiecesPerValue<T> <= pieces.Size(); ++i) {
    Util::String value = pieces[next++];
    while (next % kPiecesPerValue<T> != 0) value += "," + pieces[next++];
    SetValue(object, IO::FromText<T>(value), i);
  }
}

template <class T>
bool PropertyTypeScalar<T>::Access(Core::RefCount* object, Property::FieldAccess& access) const {
  const Util::Array<Util::String> before = GetTexts(object);
  Util::Array<Util::String> after = before;
  const bool found = IsArray() ? access.Exchange(GetType(), after) : access.Exchange(GetType(), after[0]);
  // A fixed array cannot grow or shrink, so a different number of texts is refused before anything
  // is stored.
  if (!found || after.Size() != before.Size()) return false;
  for (int i = 0; i < GetCount(); ++i) {
    // Only changed elements are stored. A plain query therefore writes nothing, and untouched
    // values are not passed through text and back.
    if (after[i] != before[i]) SetValue(object, IO::FromText<T>(after[i]), i);
  }
  return true;
}

// The header declares these as extern, so the members are instantiated here. A new type needs a
// line in both places and a specialization of Forms.
template class PropertyTypeScalar<bool>;
template class PropertyTypeScalar<int>;
template class PropertyTypeScalar<float>;
template class PropertyTypeScalar<Math::float2>;
template class PropertyTypeScalar<Math::float3>;
template class PropertyTypeScalar<Math::float4>;
template class PropertyTypeScalar<Util::String>;

bool PropertyTypePtr::SetValue(Core::RefCount* object, void* value) const {
  if (object) FieldOf<void*>(object) = value;
  return object != nullptr;
}

// A missing object and a null pointer give the same text. The object is tested first because
// GetValue goes straight to the field.
Util::String PropertyTypePtr::GetValueWithString(const Core::RefCount* object) const {
  return object && GetValue(object) ? Util::String::FromPtr(GetValue(object)) : "0x0";
}

void PropertyTypePtr::SetValueWithString(Core::RefCount* object, const Util::String& text) const {
  SetValue(object, text.AsPtr());
}
