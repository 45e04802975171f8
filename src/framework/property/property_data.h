#pragma once

#include <array>
#include <bit>
#include <memory>

#include "framework/core/property_base.h"
#include "framework/property/record_containers.h"
#include "framework/property/scalar_properties.h"
#include "framework/property/value_containers.h"

namespace Property {

/// Whether a member holds numbers: an int, enum or float, alone or in a list or fixed array.
template <class T>
inline constexpr bool IsNumberField = KindOf<T>() == Util::Variant::Type::Int
                                      || KindOf<T>() == Util::Variant::Type::Float;
template <class T, std::size_t N>
inline constexpr bool IsNumberField<T[N]> = IsNumberField<T>;
template <class T, std::size_t N>
inline constexpr bool IsNumberField<std::array<T, N>> = IsNumberField<T>;
template <class T>
inline constexpr bool IsNumberField<Util::Array<T>> = IsNumberField<T>;

/// Whether a member holds a vector of two to four numbers.
template <class T>
inline constexpr bool IsVectorField = KindOf<T>() == Util::Variant::Type::Float2
                                      || KindOf<T>() == Util::Variant::Type::Float3
                                      || KindOf<T>() == Util::Variant::Type::Float4;

struct PropertyId {
  Util::Variant::Type type = Util::Variant::Type::Void;
  Util::String name;
};

/// The persistent fields that one class declares; those of its parents are in their own tables. Fields are stored in
/// the byte order of their names, and the binary form holds nothing else: adding, dropping or renaming one changes the
/// layout of every file of the class. A class lists them in its source file:
///
///     PUMO_REGISTER_PERSISTENT(Door);
///
///     void Door::DefineProperties(Property::PropertyData& table) {
///       table.Add("IsLocked", &Door::IsLocked);
///     }
class PropertyData final : public Core::PropertyBase {
 public:
  using Properties = Util::Map<Util::String, const PropertyTypeBase*>;

  static const Core::Rtti ms_Rtti;
  const Core::Rtti* GetRtti() const override { return &ms_Rtti; }

  explicit PropertyData(void (*defineProperties)(PropertyData&) = nullptr);
  ~PropertyData() override;

  /// Adds a member as a field of the kind that its type calls for:
  /// - a bool, int, enum, float, float2 to float4 or `Util::String`, alone or in a `T[N]` or `std::array`;
  /// - a `Util::Array` of such values, or a `Util::Map` from strings to strings;
  /// - a `SmartPtr` to a record, alone or in a `Util::Array`, a `Util::Map`, or a map of maps.
  template <class Owner, class Field>
  void Add(const char* name, Field Owner::*member) {
    AddField(name, OffsetOf(member), static_cast<Field*>(nullptr));
  }
  /// Adds a field of numbers that must lie in the range: an int, enum or float, or a list or fixed array of them; or a
  /// text of whole numbers with commas, such as "10,50,150".
  template <class Owner, class Field>
  requires IsNumberField<Field> || std::is_same_v<Field, Util::String>
  void Add(const char* name, Field Owner::*member, const Range& range) {
    Add(name, member);
    Latest().SetRange(range);
  }
  /// Adds a vector whose components must lie in their ranges.
  template <class Owner, class Field>
  requires IsVectorField<Field>
  void Add(const char* name, Field Owner::*member, const Components& components) {
    Add(name, member);
    Latest().SetComponents(components);
  }
  /// Adds a text, or a list of texts, that names a file of the kind, which outlives the table.
  template <class Owner, class Field>
  requires std::is_same_v<Field, Util::String> || std::is_same_v<Field, Util::Array<Util::String>>
  void Add(const char* name, Field Owner::*member, const FileKind& kind) {
    Add(name, member);
    Latest().SetFileKind(&kind);
  }
  /// Adds a key or name of something, alone or in a list: a row of another table, or a thing of that kind.
  template <class Owner, class Field>
  void Add(const char* name, Field Owner::*member, const NameKind& kind) {
    Add(name, member);
    Latest().SetNameKind(&kind);
  }
  /// Adds a text, alone or in a list, that no rule fits, saying why.
  template <class Owner, class Field>
  void Add(const char* name, Field Owner::*member, FreeText text) {
    Add(name, member);
    Latest().SetFreeText(text);
  }
  /// Adds a text in every language, a list of one for each, which is held to the script of each language.
  template <class Owner>
  void Add(const char* name, Util::Array<Util::String> Owner::*member, InLanguages text) {
    Add(name, member);
    Latest().SetInLanguages(text);
  }
  /// Adds a list whose XML form may also give one plain `value` for each of its first `count` elements: a text that
  /// is the same in every language, say. A `value_N` beside it still gives element N its own.
  template <class Owner, class T>
  void AddWithPlainValue(const char* name, Util::Array<T> Owner::*member, int count, FreeText text) {
    auto* field = new PropertyTypeArray<T>(name, OffsetOf(member));
    field->AllowPlainValue(count);
    field->SetFreeText(text);
    AddProperty(field);
  }
  /// The same for a text in every language, where the plain value stands in each language that has no `value_N`.
  template <class Owner>
  void AddWithPlainValue(const char* name, Util::Array<Util::String> Owner::*member, int count, InLanguages text) {
    auto* field = new PropertyTypeArray<Util::String>(name, OffsetOf(member));
    field->AllowPlainValue(count);
    field->SetInLanguages(text);
    AddProperty(field);
  }

  // Adding by offset. A kind that is no plain value adds nothing.
  void RegisterProp(Util::Variant::Type type, const Util::String& name, std::size_t offset,
                    const Util::String& help = {}, int fixedArraySize = PropertyTypeBase::kSingleValue);
  void RegisterProp(const PropertyId& id, std::size_t offset) { RegisterProp(id.type, id.name, offset); }
  template <class T>
  void RegisterPropObject(const Util::String& name, std::size_t offset) {
    AddProperty(new PropertyTypeObject<T>(name, offset));
  }
  /// The table owns the description from here on.
  void AddProperty(const PropertyTypeBase* property);

  // Looking up. Asking for a field that is not there logs an error and gives null.
  const PropertyTypeBase* GetProperty(const Util::String& name) const override;
  const PropertyTypeBase* GetProperty(const PropertyId& id) const { return GetProperty(id.name); }
  bool IsProperty(const Util::String& name) const { return m_properties.Contains(name); }
  const Properties& GetProperties() const { return m_properties; }

  // This class's share of an object. `Propoerty::PropertyUtil` stores whole ones.
  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const;
  void WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const;
  /// False unless the current element, or a child of it, is named after the object's class.
  bool ReadXML(Core::RefCount* object, IO::XmlReader& reader) const;
  void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const;
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const;

 private:
  /// The field that was added last, which the table made itself.
  PropertyTypeBase& Latest() { return const_cast<PropertyTypeBase&>(*m_owned.back()); }
  template <class Owner, class Field>
  static std::size_t OffsetOf(Field Owner::*member) {
    // A pointer to a data member is its offset, and the cast makes it count from the object's root.
    return std::bit_cast<std::size_t>(static_cast<Field Core::RefCount::*>(member));
  }
  // The last argument only carries the field's type.
  template <class T>
  void AddField(const char* name, std::size_t offset, T*, int count = PropertyTypeBase::kSingleValue) {
    static_assert(KindOf<T>() != Util::Variant::Type::Void, "A member of this type cannot be stored");
    RegisterProp(KindOf<T>(), name, offset, {}, count);
  }
  template <class T, std::size_t N>
  void AddField(const char* name, std::size_t offset, T (*)[N]) {
    AddField(name, offset, static_cast<T*>(nullptr), N);
  }
  template <class T, std::size_t N>
  void AddField(const char* name, std::size_t offset, std::array<T, N>*) {
    AddField(name, offset, static_cast<T*>(nullptr), N);
  }
  template <class T>
  void AddField(const char* name, std::size_t offset, Util::Array<T>*) {
    AddProperty(new PropertyTypeArray<T>(name, offset));
  }
  void AddField(const char* name, std::size_t offset, StringMap::Field*);
  template <class T>
  void AddField(const char* name, std::size_t offset, SmartPtr<T>*) {
    RegisterPropObject<T>(name, offset);
  }
  template <class T>
  void AddField(const char* name, std::size_t offset, Util::Array<SmartPtr<T>>*) {
    AddProperty(new PropertyTypeArrayObject<T>(name, offset));
  }
  template <class K, class T>
  void AddField(const char* name, std::size_t offset, Util::Map<K, SmartPtr<T>>*) {
    AddProperty(new PropertyTypeMapObject<K, T>(name, offset));
  }
  template <class K1, class K2, class T>
  void AddField(const char* name, std::size_t offset, Util::Map<K1, Util::Map<K2, SmartPtr<T>>>*) {
    AddProperty(new PropertyTypeMultiMapObject<K1, K2, T>(name, offset));
  }

  Properties m_properties;
  std::vector<std::unique_ptr<const PropertyTypeBase>> m_owned;
};

/// The table of a persistent class, filled on first use. That is when its class record is made, at load time.
template <class Class>
const PropertyData* TableOf() {
  if constexpr (requires { &Class::Super::DefineProperties; }) {
    // Otherwise the parent's fields would be stored twice.
    if (&Class::DefineProperties == &Class::Super::DefineProperties) return nullptr;
  }
  static const PropertyData table(&Class::DefineProperties);
  return &table;
}

}  // namespace Property

/// Takes the place of `PUMO_REGISTER` for a class with a `static void DefineProperties(Property::PropertyData& table)`.
#define PUMO_REGISTER_PERSISTENT(Class) PUMO_REGISTER_RECORD(Class, #Class, Class::Super, Property::TableOf<Class>())
