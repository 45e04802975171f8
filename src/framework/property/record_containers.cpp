/*
 * Moves records held by a field, singly or in a list, map or map of maps, to and from the binary,
 * XML and JSON forms, and follows dotted names into them. GetEntries turns the container into a
 * flat list of entries and Put takes one entry back, so the code here works on entries alone.
 * PropertyUtil handles a record's own fields, which leads back here when a record holds further
 * records. Readers build a record, fill it and only then pass it to Store.
 */
#include "framework/property/record_containers.h"

#include "framework/core/factory.h"
#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/log.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/property/checked_text.h"
#include "framework/property/field_access.h"
#include "framework/property/property_util.h"

namespace Property {
namespace {

using Propoerty::PropertyUtil;

// Put before a key on writing and taken off on reading, so the record at 7 is the member key_7.
constexpr const char* kJsonKeyPrefix = "key_";

}  // namespace

// True tells that the key was already taken, not that storing worked. With no object the record is
// dropped, though its bytes have been read, so the reader stays in step.
bool RecordField::Store(Core::RefCount* object, const RecordEntry& entry) const {
  if (!object || !Put(object, entry)) return false;
  if (m_keys == Keys::Key) {
    g_warning("PropertyTypeMapObject<T,VALUE>::SetValue : Contain Data %s\n", entry.key.AsCharPtr());
  } else {
    g_warning("PropertyTypeMultiMapObject<T1,T2,VALUE>::SetValue : Contain Data %s, %s\n", entry.key.AsCharPtr(),
              entry.step.AsCharPtr());
  }
  return true;
}

// The forms have no mark for a null record, so one is written as a newly created record and comes
// back as that.
SmartPtr<Core::RefCount> RecordField::OrNew(const SmartPtr<Core::RefCount>& record) const {
  return record ? record : m_recordClass.Create();
}

// Null as well for a known class that does not derive from the field's record class, since the
// container could not hold it.
SmartPtr<Core::RefCount> RecordField::CreateByName(const Util::String& className) const {
  const Core::Rtti* named = Core::Factory::Instance()->GetClassRtti(className);
  return named && named->IsDerivedFrom(m_recordClass) ? named->Create() : nullptr;
}

// No class name goes with the record, so only the fields of the declared class are written: the
// reader creates that class and must find exactly its bytes.
void RecordField::WriteRecord(const RecordEntry& entry, IO::BinaryWriter& writer) const {
  PropertyUtil::WriteObjectToBin(OrNew(entry.record), m_recordClass, writer);
}

void RecordField::ReadRecord(Core::RefCount* object, RecordEntry entry, IO::BinaryReader& reader) const {
  entry.record = OrNew(entry.record);
  // A record that ends where a list would go on lacks nothing that the file holds.
  if (PropertyUtil::ReadObjectFromBin(entry.record, reader) || reader.EndedBetweenEntries()) Store(object, entry);
}

void RecordField::WriteRecord(const Util::String& name, const RecordEntry& entry, IO::JsonWriter& writer) const {
  writer.StartObject(name);
  PropertyUtil::WriteObjectToJSON(OrNew(entry.record), writer);
  writer.EndObject();
}

void RecordField::ReadRecord(Core::RefCount* object, RecordEntry entry, IO::JsonReader& reader,
                             IO::JsonValue value) const {
  entry.record = m_recordClass.Create();
  // Makes the value the current object, which is where ReadObjectFromJSON looks for members. It
  // has to be released again whether or not a record was stored.
  reader.SetCustomeObject(value);
  // A mistyped member costs only itself. The reader remembers it for whoever reads the root.
  PropertyUtil::ReadObjectFromJSON(entry.record, reader);
  if (entry.record) Store(object, entry);
  reader.ReleaseCustomeObject();
}

void RecordField::WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const {
  for (const RecordEntry& entry : GetEntries(object)) {
    writer.BeginNode(GetName());
    if (m_keys != Keys::None) writer.SetString("key", entry.key);
    if (m_keys == Keys::KeyAndStep) writer.SetString("step", entry.step);
    PropertyUtil::WriteObjectToXML(OrNew(entry.record), writer);
    writer.EndNode();
  }
}

void RecordField::ReadXML(Core::RefCount* object, IO::XmlReader& reader) const {
  int stored = 0;
  for (bool found = reader.SetToFirstChild(GetName()); found; found = reader.SetToNextChild(GetName())) {
    // The index counts the entries kept, not the elements seen: if the second of three is refused,
    // the others get 0 and 1.
    RecordEntry entry{.index = stored};
    if (!ReadXmlEntry(entry, reader)) continue;
    if (Store(object, entry)) reader.Reject("the key %s is repeated", entry.key.AsCharPtr());
    ++stored;
  }
}

bool RecordField::ReadXmlEntry(RecordEntry& entry, IO::XmlReader& reader) const {
  if (m_keys != Keys::None) entry.key = ReadCheckedText(reader, "key", GetType());
  if (m_keys == Keys::KeyAndStep) entry.step = ReadCheckedText(reader, "step", GetType());

  const bool hasChild = reader.SetToFirstChild();
  const Util::String className = hasChild ? reader.GetCurrentNodeName() : Util::String();
  entry.record = CreateByName(className);
  if (entry.record) {
    PropertyUtil::ReadObjectFromXML(entry.record, reader);
  } else if (m_keys == Keys::Key) {
    g_error("PropertyTypeMapObject<T,VALUE>::ReadXML - Invalid Type %s", className.AsCharPtr());
  } else if (m_keys == Keys::KeyAndStep) {
    g_error("PropertyTypeMultiMapObject<T1,T2,VALUE>::ReadXML - Invalid Type %s", className.AsCharPtr());
  }
  // A map takes a derived class from XML, but would lose it in the binary form.
  if (!entry.record || (m_keys != Keys::None && !entry.record->IsInstanceOf(m_recordClass))) {
    // This only notes the problem. A map's derived record is still returned and stored; an entry
    // is dropped just when no record could be created.
    reader.Reject("a <%s> belongs here", m_recordClass.GetName().AsCharPtr());
  }
  // Back to the entry's element, from which ReadXML looks for the next one. Without a child the
  // reader never moved down, and going up would lose the place.
  if (hasChild) reader.SetToParent();
  return entry.record.IsValid();
}

// Setting may add a missing entry. For a map with no key 5, setting "5.Count" creates a record,
// sets Count in it and puts it under 5; getting the same name gives false.
bool RecordField::Access(Core::RefCount* object, FieldAccess& access) const {
  const std::vector<RecordEntry> entries = GetEntries(object);
  if (m_keys != Keys::None && access.AnswerCount(static_cast<int>(entries.size()))) return true;
  const auto key = m_keys != Keys::None ? access.TakeKey(GetType()) : Util::String();
  const auto step = m_keys == Keys::KeyAndStep ? access.TakeKey(GetType()) : Util::String();
  // A blank key or step is used where the field has none, so this fails only for a part that was
  // asked for and not found.
  if (!key || !step) return false;
  for (const RecordEntry& entry : entries) {
    if (entry.record && entry.key == *key && entry.step == *step) return access.Enter(entry.record);
  }
  const RecordEntry added{m_recordClass.Create(), *key, *step};
  // Entered before it is put, so a name that leads nowhere in the new record leaves the object
  // unchanged.
  if (!access.IsSetting() || !access.Enter(added.record)) return false;
  Put(object, added);
  return true;
}

// Needs GetEntries to give one entry even for a null record, because front() of an empty list is
// undefined.
void NestedRecord::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  WriteRecord(GetEntries(object).front(), writer);
}

void NestedRecord::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const { ReadRecord(object, {}, reader); }

void NestedRecord::ReadXML(Core::RefCount* object, IO::XmlReader& reader) const {
  if (!reader.SetToFirstChild(GetName())) return;
  // The class is the declared one whatever the document names. A document without the field has
  // already returned, so the old record stays.
  const RecordEntry entry{GetRecordClass().Create()};
  PropertyUtil::ReadObjectFromXML(entry.record, reader);
  Store(object, entry);
  reader.SetToParent();
}

void NestedRecord::WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool) const {
  WriteRecord(GetName(), GetEntries(object).front(), writer);
}

void NestedRecord::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool) const {
  ReadRecord(object, {}, reader, reader.GetArray(GetName().AsCharPtr()));
}

void RecordArray::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  const std::vector<RecordEntry> entries = GetEntries(object);
  writer.WriteInt(static_cast<int>(entries.size()));
  for (const RecordEntry& entry : entries) {
    const SmartPtr<Core::RefCount> record = OrNew(entry.record);
    writer.WriteString(record->GetClassName());
    // The class name lets an element be of a derived class, so all its fields are written, not
    // just those of the declared one.
    PropertyUtil::WriteObjectToBin(record, writer);
  }
}

void RecordArray::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  const int count = reader.ReadCount();
  for (int i = 0; i < count && reader.HasNextEntry(); ++i) {
    const Util::String className = reader.ReadString();
    if (reader.HasFailed()) return;
    const SmartPtr<Core::RefCount> record = CreateByName(className);
    if (!record) {
      // A record has no length, so there is no finding the next one.
      g_error("PropertyTypeArrayObject<T>::ReadBin - Invalid Type %s", className.AsCharPtr());
      reader.SetFailed();
      return;
    }
    ReadRecord(object, {.record = record, .index = i}, reader);
  }
}

void RecordArray::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool) const {
  int index = 0;
  for (const IO::JsonValue& element : reader.GetArray(GetName().AsCharPtr()).Elements()) {
    // Elements that are no objects take no index: in a list of object, number, object the records
    // get 0 and 1.
    if (element.ExpectObject()) ReadRecord(object, {.index = index++}, reader, element);
  }
}

bool RecordArray::Access(Core::RefCount* object, FieldAccess& access) const {
  const std::vector<RecordEntry> entries = GetEntries(object);
  const int count = static_cast<int>(entries.size());
  if (access.AnswerCount(count)) return true;
  const auto index = access.TakeIndex(count);
  return index && access.Enter(entries[*index].record);
}

void RecordMap::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  const std::vector<RecordEntry> entries = GetEntries(object);
  writer.WriteInt(static_cast<int>(entries.size()));
  for (const RecordEntry& entry : entries) {
    writer.WriteString(entry.key);
    WriteRecord(entry, writer);
  }
}

void RecordMap::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  for (int left = reader.ReadCount(); left > 0 && reader.HasNextEntry(); --left) {
    ReadRecord(object, {.key = reader.ReadString()}, reader);
  }
}

void RecordMap::WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const {
  if (!asRoot) writer.StartObject(GetName());
  for (const RecordEntry& entry : GetEntries(object)) WriteRecord(kJsonKeyPrefix + entry.key, entry, writer);
  if (!asRoot) writer.EndObject();
}

void RecordMap::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const {
  const IO::JsonValue map = asRoot ? reader.GetCurObject() : reader.GetArray(GetName().AsCharPtr());
  for (auto [key, value] : map.Members()) {
    key.SubstituteString(kJsonKeyPrefix, "");
    // A key that is not a number would be stored as 0, in the place of another record.
    if (value.ExpectObject() && CheckJsonText(value, GetName(), key, GetType())) {
      ReadRecord(object, {.key = key}, reader, value);
    }
  }
}

void RecordMultiMap::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  std::vector<std::vector<RecordEntry>> groups;
  for (const RecordEntry& entry : GetEntries(object)) {
    // Entries of one key must come in a row. The entries 1/1, 1/2 and 3/1 make two groups, written
    // as 2, then key 1 with 2 steps and key 3 with 1.
    if (groups.empty() || groups.back().front().key != entry.key) groups.emplace_back();
    groups.back().push_back(entry);
  }
  writer.WriteInt(static_cast<int>(groups.size()));
  for (const std::vector<RecordEntry>& group : groups) {
    writer.WriteString(group.front().key);
    writer.WriteInt(static_cast<int>(group.size()));
    for (const RecordEntry& entry : group) {
      writer.WriteString(entry.step);
      WriteRecord(entry, writer);
    }
  }
}

void RecordMultiMap::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  for (int keysLeft = reader.ReadCount(); keysLeft > 0 && reader.HasNextEntry(); --keysLeft) {
    const Util::String key = reader.ReadString();
    for (int stepsLeft = reader.ReadCount(); stepsLeft > 0 && reader.HasNextEntry(); --stepsLeft) {
      ReadRecord(object, {.key = key, .step = reader.ReadString()}, reader);
    }
  }
}

}  // namespace Property
