#pragma once

#include <vector>

#include "framework/io/value_text.h"
#include "framework/property/property_type_base.h"
#include "framework/util/array.h"
#include "framework/util/map.h"

namespace IO {
class JsonValue;
}

/// The fields that hold other records. The forms are written once, in classes that know a record only by its class
/// record; a template for each type of container does no more than list its entries and store one.
namespace Property {

/// One record and its place: a key, a key and a step, or an index, as the container has it.
struct RecordEntry {
  SmartPtr<Core::RefCount> record{};
  Util::String key{};
  Util::String step{};
  int index = 0;
};

/// What every field of records shares. A null record is written as a new one, and a record that could not be read to
/// its end is never stored.
class RecordField : public PropertyTypeBase {
 public:
  /// The class that the field is declared to hold.
  const Core::Rtti& GetRecordClass() const { return m_recordClass; }
  /// The records that the field holds in an object, with their keys.
  std::vector<RecordEntry> RecordsOf(const Core::RefCount* object) const { return GetEntries(object); }

  // In XML every entry is an element of the field's name, with its keys as attributes and the record inside.
  void WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const override;
  void ReadXML(Core::RefCount* object, IO::XmlReader& reader) const override;
  bool Access(Core::RefCount* object, FieldAccess& access) const override;

 protected:
  enum class Keys { None, Key, KeyAndStep };

  RecordField(const Util::String& name, std::size_t offset, int size, Util::Variant::Type type,
              const Core::Rtti& recordClass, Keys keys)
      : PropertyTypeBase(name, offset, size, type, true), m_recordClass(recordClass), m_keys(keys) {}

  virtual std::vector<RecordEntry> GetEntries(const Core::RefCount* object) const = 0;
  /// Gives true if the entry took the place of one with the same keys.
  virtual bool Put(Core::RefCount* object, const RecordEntry& entry) const = 0;
  /// Puts the entry if there is an object, and warns of a repeated key, which it gives true for.
  bool Store(Core::RefCount* object, const RecordEntry& entry) const;

  SmartPtr<Core::RefCount> OrNew(const SmartPtr<Core::RefCount>& record) const;
  /// Null unless the name is that of the field's class or of one derived from it.
  SmartPtr<Core::RefCount> CreateByName(const Util::String& className) const;

  // Records stored without a class name. They come back as the field's own class, so only its fields are written.
  void WriteRecord(const RecordEntry& entry, IO::BinaryWriter& writer) const;
  void ReadRecord(Core::RefCount* object, RecordEntry entry, IO::BinaryReader& reader) const;
  void WriteRecord(const Util::String& name, const RecordEntry& entry, IO::JsonWriter& writer) const;
  void ReadRecord(Core::RefCount* object, RecordEntry entry, IO::JsonReader& reader, IO::JsonValue value) const;

 private:
  bool ReadXmlEntry(RecordEntry& entry, IO::XmlReader& reader) const;

  const Core::Rtti& m_recordClass;
  Keys m_keys;
};

/// One record inside another. Reading replaces it with a new one, in JSON even when the member is missing.
class NestedRecord : public RecordField {
 public:
  NestedRecord(const Util::String& name, std::size_t offset, const Core::Rtti& recordClass)
      : RecordField(name, offset, sizeof(void*), Util::Variant::Type::Object, recordClass, Keys::None) {}

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void ReadXML(Core::RefCount* object, IO::XmlReader& reader) const override;
  void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const override;
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const override;
};

/// An array whose records keep their own classes. It can be read from JSON, but is not written to it.
class RecordArray : public RecordField {
 public:
  RecordArray(const Util::String& name, std::size_t offset, int size, const Core::Rtti& recordClass)
      : RecordField(name, offset, size, Util::Variant::Type::Object, recordClass, Keys::None) {}

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void WriteJSON(const Core::RefCount*, IO::JsonWriter&, bool) const override {}
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const override;
  bool Access(Core::RefCount* object, FieldAccess& access) const override;
};

/// Records by key. Every form stores the keys as texts.
class RecordMap : public RecordField {
 public:
  RecordMap(const Util::String& name, std::size_t offset, int size, Util::Variant::Type keyKind,
            const Core::Rtti& recordClass)
      : RecordField(name, offset, size, keyKind, recordClass, Keys::Key) {}

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const override;
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const override;
};

/// Records by key and then by step. It has no JSON form.
class RecordMultiMap : public RecordField {
 public:
  RecordMultiMap(const Util::String& name, std::size_t offset, int size, const Core::Rtti& recordClass)
      : RecordField(name, offset, size, Util::Variant::Type::Int, recordClass, Keys::KeyAndStep) {}

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void WriteJSON(const Core::RefCount*, IO::JsonWriter&, bool) const override {}
  void ReadJSON(Core::RefCount*, IO::JsonReader&, bool) const override {}
};

/// Gives true if the key was there already.
template <class K, class T>
bool PutInMap(Util::Map<K, SmartPtr<T>>& map, const Util::String& key, Core::RefCount* record) {
  const int size = map.Size();
  map.Set(IO::FromText<K>(key), static_cast<T*>(record));
  return map.Size() == size;
}

}  // namespace Property

// Each SetValue gives false if there is no object.

/// A `SmartPtr<T>`.
template <class T>
class PropertyTypeObject final : public Property::NestedRecord {
 public:
  PropertyTypeObject(const Util::String& name, std::size_t offset) : NestedRecord(name, offset, T::ms_Rtti) {}

  bool SetValue(Core::RefCount* object, T* record) const {
    Store(object, {.record = record});
    return object != nullptr;
  }

 private:
  std::vector<Property::RecordEntry> GetEntries(const Core::RefCount* object) const override {
    return {{.record = FieldOf<SmartPtr<T>>(object)}};
  }
  bool Put(Core::RefCount* object, const Property::RecordEntry& entry) const override {
    FieldOf<SmartPtr<T>>(object) = static_cast<T*>(entry.record.Get());
    return false;
  }
};

/// A `Util::Array<SmartPtr<T>>`.
template <class T>
class PropertyTypeArrayObject final : public Property::RecordArray {
  using Field = Util::Array<SmartPtr<T>>;

 public:
  PropertyTypeArrayObject(const Util::String& name, std::size_t offset)
      : RecordArray(name, offset, sizeof(Field), T::ms_Rtti) {}

  /// Inserts the record at that index.
  bool SetValue(Core::RefCount* object, int index, T* record) const {
    Store(object, {.record = record, .index = index});
    return object != nullptr;
  }

 private:
  std::vector<Property::RecordEntry> GetEntries(const Core::RefCount* object) const override {
    std::vector<Property::RecordEntry> entries;
    for (const auto& record : FieldOf<Field>(object)) entries.push_back({.record = record});
    return entries;
  }
  bool Put(Core::RefCount* object, const Property::RecordEntry& entry) const override {
    FieldOf<Field>(object).Insert(entry.index, static_cast<T*>(entry.record.Get()));
    return false;
  }
};

/// A `Util::Map<K, SmartPtr<T>>` whose keys are ints, enums or strings.
template <class K, class T>
class PropertyTypeMapObject final : public Property::RecordMap {
  using Field = Util::Map<K, SmartPtr<T>>;

 public:
  PropertyTypeMapObject(const Util::String& name, std::size_t offset)
      : RecordMap(name, offset, sizeof(Field), Property::KindOf<K>(), T::ms_Rtti) {}

  bool SetValue(Core::RefCount* object, const Util::String& key, T* record) const {
    Store(object, {.record = record, .key = key});
    return object != nullptr;
  }

 private:
  std::vector<Property::RecordEntry> GetEntries(const Core::RefCount* object) const override {
    std::vector<Property::RecordEntry> entries;
    for (const auto& [key, record] : FieldOf<Field>(object)) entries.push_back({record, IO::ToText(key)});
    return entries;
  }
  bool Put(Core::RefCount* object, const Property::RecordEntry& entry) const override {
    return Property::PutInMap(FieldOf<Field>(object), entry.key, entry.record);
  }
};

/// A `Util::Map<K1, Util::Map<K2, SmartPtr<T>>>` whose keys are ints or enums.
template <class K1, class K2, class T>
class PropertyTypeMultiMapObject final : public Property::RecordMultiMap {
  using Field = Util::Map<K1, Util::Map<K2, SmartPtr<T>>>;

 public:
  PropertyTypeMultiMapObject(const Util::String& name, std::size_t offset)
      : RecordMultiMap(name, offset, sizeof(Field), T::ms_Rtti) {}

  bool SetValue(Core::RefCount* object, const Util::String& key, const Util::String& step, T* record) const {
    Store(object, {record, key, step});
    return object != nullptr;
  }

 private:
  std::vector<Property::RecordEntry> GetEntries(const Core::RefCount* object) const override {
    std::vector<Property::RecordEntry> entries;
    for (const auto& [key, steps] : FieldOf<Field>(object)) {
      for (const auto& [step, record] : steps) entries.push_back({record, IO::ToText(key), IO::ToText(step)});
    }
    return entries;
  }
  bool Put(Core::RefCount* object, const Property::RecordEntry& entry) const override {
    Field& map = FieldOf<Field>(object);
    const K1 key = IO::FromText<K1>(entry.key);
    return Property::PutInMap(map.Contains(key) ? map[key] : map.Add(key, {}), entry.step, entry.record);
  }
};
