#pragma once

#include "framework/io/value_text.h"
#include "framework/property/property_type_base.h"
#include "framework/util/array.h"
#include "framework/util/map.h"

namespace Property {

/// The forms of a list of plain values. All three store the elements as texts, so only the two steps between text and
/// element depend on its type. The elements that are read go in front of those that the list already has.
class ValueList : public PropertyTypeBase {
 public:
  using PropertyTypeBase::PropertyTypeBase;

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const override;
  void ReadXML(Core::RefCount* object, IO::XmlReader& reader) const override;
  void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const override;
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const override;

  Util::String GetValueWithString(const Core::RefCount* object) const override;
  /// Replaces the list.
  void SetValueWithString(Core::RefCount* object, const Util::String& text) const override;
  bool Access(Core::RefCount* object, FieldAccess& access) const override;

  /// Lets the XML form give one `value` for each of the first `count` elements that has no `value_N` of its own.
  /// With it, the list read is always `count` long, and a `value_N` beyond that is a mistake.
  void AllowPlainValue(int count) { m_plainCount = count; }
  /// The XML attribute of element `index`: "value_0" on.
  static Util::String AttributeName(int index);
  /// The attribute that gives each element the same value, where `AllowPlainValue` allows it.
  static constexpr char kPlainAttribute[] = "value";

 private:
  virtual Util::Array<Util::String> GetTexts(const Core::RefCount* object) const = 0;
  virtual void InsertText(Core::RefCount* object, int index, const Util::String& text) const = 0;
  virtual void Clear(Core::RefCount* object) const = 0;

  void Replace(Core::RefCount* object, const Util::Array<Util::String>& texts) const;

  int m_plainCount = 0;
};

/// The forms of a map from strings to strings. A key that is read again silently replaces its value.
class StringMap : public PropertyTypeBase {
 public:
  using Field = Util::Map<Util::String, Util::String>;

  StringMap(const Util::String& name, std::size_t offset)
      : PropertyTypeBase(name, offset, sizeof(Field), Util::Variant::Type::String, true) {}

  bool SetValue(Core::RefCount* object, const Util::String& key, const Util::String& value) const;

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const override;
  void ReadXML(Core::RefCount* object, IO::XmlReader& reader) const override;
  void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const override;
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const override;
  bool Access(Core::RefCount* object, FieldAccess& access) const override;
};

}  // namespace Property

/// A `Util::Array` of ints, enums, floats or strings.
template <class T>
class PropertyTypeArray final : public Property::ValueList {
  using Field = Util::Array<T>;
  static_assert(Property::KindOf<T>() != Util::Variant::Type::Void, "A list holds plain values or records");

 public:
  PropertyTypeArray(const Util::String& name, std::size_t offset)
      : ValueList(name, offset, sizeof(Field), Property::KindOf<T>(), true) {}

  /// Inserts the value at that index.
  bool SetValue(Core::RefCount* object, int index, const T& value) const {
    if (object) FieldOf<Field>(object).Insert(index, value);
    return object != nullptr;
  }

 private:
  Util::Array<Util::String> GetTexts(const Core::RefCount* object) const override {
    Util::Array<Util::String> texts;
    for (const T& value : FieldOf<Field>(object)) texts.Append(IO::ToText(value));
    return texts;
  }
  void InsertText(Core::RefCount* object, int index, const Util::String& text) const override {
    SetValue(object, index, IO::FromText<T>(text));
  }
  void Clear(Core::RefCount* object) const override { FieldOf<Field>(object).Clear(); }
};

extern template class PropertyTypeArray<int>;
extern template class PropertyTypeArray<float>;
extern template class PropertyTypeArray<Util::String>;

/// A `Util::Map` from strings to strings, the only map of plain values.
template <std::same_as<Util::String> K, std::same_as<Util::String> V>
using PropertyTypeMap = Property::StringMap;
