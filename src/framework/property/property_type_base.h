#pragma once

#include <cstddef>

#include "framework/core/ref_count.h"
#include "framework/property/field_rules.h"
#include "framework/util/string.h"
#include "framework/util/variant.h"

namespace IO {
class BinaryReader;
class BinaryWriter;
class JsonReader;
class JsonWriter;
class Stream;
class XmlReader;
class XmlWriter;
}  // namespace IO

namespace Property {
class FieldAccess;
}

/// Describes one persistent field of a class: its name, where it lies in an object, and how its kind is stored in the
/// binary, XML and JSON forms. What goes wrong is noted in the reader or writer.
///
/// Reading never empties a container, and a field that an XML or JSON document lacks keeps its value. A reader that is
/// given no object passes over the field.
class PropertyTypeBase {
 public:
  /// The fixed array size of a field that is no fixed array.
  static constexpr int kSingleValue = -1;

  PropertyTypeBase() = default;
  PropertyTypeBase(const Util::String& name, std::size_t offset, int size, Util::Variant::Type type,
                   bool isDynamicData = false)
      : m_name(name), m_offset(offset), m_size(size), m_type(type), m_isDynamicData(isDynamicData) {}
  virtual ~PropertyTypeBase() = default;

  // The description.
  const Util::String& GetName() const { return m_name; }
  std::size_t GetOffset() const { return m_offset; }
  int GetSize() const { return m_size; }
  /// For a list, the kind of its elements; for a map, that of its keys.
  Util::Variant::Type GetType() const { return m_type; }
  void SetType(Util::Variant::Type type) { m_type = type; }
  /// True for containers and nested records.
  bool GetDynamicData() const { return m_isDynamicData; }
  void SetDynamicData(bool isDynamicData) { m_isDynamicData = isDynamicData; }
  int GetFixedArraySize() const { return m_fixedArraySize; }
  void SetFixedArraySize(int size) { m_fixedArraySize = size; }
  const Util::String& GetHelp() const { return m_help; }
  void SetHelp(const Util::String& help) { m_help = help; }
  /// What the field may hold beyond its type: see field_rules.h.
  const Property::Range& GetRange() const { return m_range; }
  void SetRange(const Property::Range& range) { m_range = range; }
  /// For a vector: the range of each component.
  const Property::Components& GetComponents() const { return m_components; }
  void SetComponents(const Property::Components& components) { m_components = components; }
  /// Null for a field that names no file.
  const Property::FileKind* GetFileKind() const { return m_fileKind; }
  void SetFileKind(const Property::FileKind* kind) { m_fileKind = kind; }
  /// Null for a field that names no row or thing.
  const Property::NameKind* GetNameKind() const { return m_nameKind; }
  void SetNameKind(const Property::NameKind* kind) { m_nameKind = kind; }
  /// Null unless the field is declared to take any text.
  const char* GetFreeTextReason() const { return m_freeTextReason; }
  void SetFreeText(const Property::FreeText& text) { m_freeTextReason = text.reason; }
  /// Whether element N of the list is a text in the language N, held to its script.
  bool IsInLanguages() const { return m_isInLanguages; }
  void SetInLanguages(const Property::InLanguages& text) {
    m_freeTextReason = text.reason;
    m_isInLanguages = true;
  }
  /// Whether the field was declared with any of these rules.
  bool HasRule() const;
  /// "at least 0", "a spell: a key of DataSpellList", ...; empty for a field without a rule.
  Util::String DescribeRule() const;

  // The three forms. `asRoot` puts the entries of a map of records straight into the current JSON object.
  virtual void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const = 0;
  virtual void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const = 0;
  virtual void WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const = 0;
  virtual void ReadXML(Core::RefCount* object, IO::XmlReader& reader) const = 0;
  virtual void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const = 0;
  virtual void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const = 0;
  // A bare stream has no form.
  bool Write(const Core::RefCount* /*object*/, IO::Stream& /*stream*/) const { return true; }
  bool Read(Core::RefCount* /*object*/, const IO::Stream& /*stream*/) const { return true; }

  // The field as one text: plain values joined by commas, and anything deeper as a small XML document.
  virtual Util::String GetValueWithString(const Core::RefCount* object) const;
  virtual void SetValueWithString(Core::RefCount* object, const Util::String& text) const;

  /// Follows the rest of a dotted name into this field, and gets or sets what it finds. False if that is nothing.
  virtual bool Access(Core::RefCount* object, Property::FieldAccess& access) const = 0;

 protected:
  template <class T>
  T& FieldOf(Core::RefCount* object) const {
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(object) + m_offset);
  }
  template <class T>
  const T& FieldOf(const Core::RefCount* object) const {
    return FieldOf<T>(const_cast<Core::RefCount*>(object));
  }

 private:
  Util::String m_name;
  Util::String m_help;
  std::size_t m_offset = 0;
  int m_size = 0;
  Util::Variant::Type m_type = Util::Variant::Type::Void;
  bool m_isDynamicData = false;
  int m_fixedArraySize = kSingleValue;
  Property::Range m_range;
  Property::Components m_components;
  const Property::FileKind* m_fileKind = nullptr;
  const Property::NameKind* m_nameKind = nullptr;
  const char* m_freeTextReason = nullptr;
  bool m_isInLanguages = false;
};

namespace Property {

/// The kind code of a plain value's type; `Void` for any other type. An enum is stored as an int.
template <class T>
constexpr Util::Variant::Type KindOf() {
  using Kind = Util::Variant::Type;
  if constexpr (std::is_same_v<T, int> || (std::is_enum_v<T> && sizeof(T) == sizeof(int))) return Kind::Int;
  if constexpr (std::is_same_v<T, float>) return Kind::Float;
  if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
  if constexpr (std::is_same_v<T, Math::float2>) return Kind::Float2;
  if constexpr (std::is_same_v<T, Math::float3>) return Kind::Float3;
  if constexpr (std::is_same_v<T, Math::float4>) return Kind::Float4;
  if constexpr (std::is_same_v<T, Util::String>) return Kind::String;
  return Kind::Void;
}

}  // namespace Property
