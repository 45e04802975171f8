/*
 * Stores lists of values and maps of strings in binary, XML and JSON, and answers access to them
 * through FieldAccess. The list code works in texts alone: it takes them all from GetTexts and
 * hands them back one by one, with an index, to InsertText, so it is the same for each type of
 * element. The map code works on its field directly and adds entries through SetValue. Reading
 * adds to what the object holds, while setting a whole list clears it first.
 */
#include "framework/property/value_containers.h"

#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/property/checked_text.h"
#include "framework/property/field_access.h"

template class PropertyTypeArray<int>;
template class PropertyTypeArray<float>;
template class PropertyTypeArray<Util::String>;

namespace Property {

Util::String ValueList::AttributeName(int index) { return "value_" + IO::ToText(index); }

// The count comes first, and numbers are stored as texts too: a list of 7 and 12 becomes the int 2
// and the strings "7" and "12".
void ValueList::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  const Util::Array<Util::String> texts = GetTexts(object);
  writer.WriteInt(texts.Size());
  for (const Util::String& text : texts) writer.WriteString(text);
}

void ValueList::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  const int count = reader.ReadCount();
  for (int i = 0; i < count && reader.HasNextEntry(); ++i) {
    const Util::String text = reader.ReadString();
    // Checked before the insert, so a text that was cut short never reaches the list.
    if (reader.HasFailed()) return;
    InsertText(object, i, text);
  }
}

// One element holds the whole list, with a numbered attribute for each value. The plain attribute
// that ReadXML accepts is not written.
void ValueList::WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const {
  writer.BeginNode(GetName());
  int index = 0;
  for (const Util::String& text : GetTexts(object)) writer.SetString(AttributeName(index++), text);
  writer.EndNode();
}

// A plain value fills the places that have no attribute of their own. With m_plainCount at 4, a
// plain 5 and value_2 at 7, the list reads 5, 5, 7, 5. Without a plain value, value_0, value_1 and
// value_3 give only the first two.
void ValueList::ReadXML(Core::RefCount* object, IO::XmlReader& reader) const {
  if (!reader.SetToFirstChild(GetName())) return;
  const bool hasPlain = m_plainCount > 0 && reader.HasAttr(kPlainAttribute);
  const Util::String plain = hasPlain ? ReadCheckedText(reader, kPlainAttribute, *this) : Util::String();
  // The plain value is held to each element that it stands for, and reported once.
  bool plainHolds = true;
  // Without a plain value the list ends at its first gap, and what lies beyond is reported as never read.
  for (int i = 0; hasPlain ? i < m_plainCount : reader.HasAttr(AttributeName(i).AsCharPtr()); ++i) {
    const Util::String name = AttributeName(i);
    if (reader.HasAttr(name.AsCharPtr())) {
      InsertText(object, i, ReadCheckedText(reader, name.AsCharPtr(), *this, i));
    } else {
      // After the first failure the && skips further checks, but the plain value is still
      // inserted, so later elements keep their index.
      plainHolds = plainHolds && CheckText(reader, kPlainAttribute, plain, *this, i);
      InsertText(object, i, plain);
    }
  }
  reader.SetToParent();
}

void ValueList::WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool) const {
  writer.StartArray(GetName());
  for (const Util::String& text : GetTexts(object)) writer.SetString({}, text);
  writer.EndArray();
}

void ValueList::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool) const {
  int index = 0;
  for (const IO::JsonValue& element : reader.GetArray(GetName().AsCharPtr()).Elements()) {
    // The texts of numbers are checked as well: "x" would be stored as 0.
    Util::String text;
    // The index moves on only when a text is stored, so a refused element leaves no gap: if the
    // second of three is refused, the third goes to index 1.
    if (element.Get(text) && CheckJsonText(element, GetName(), text, GetType())) InsertText(object, index++, text);
  }
}

Util::String ValueList::GetValueWithString(const Core::RefCount* object) const {
  return object ? Util::String::Concatenate(GetTexts(object), ",") : Util::String();
}

void ValueList::SetValueWithString(Core::RefCount* object, const Util::String& text) const {
  if (object) Replace(object, text.Tokenize(","));
}

bool ValueList::Access(Core::RefCount* object, FieldAccess& access) const {
  // The exchange works on a copy, so a query or a refused exchange leaves the field untouched.
  Util::Array<Util::String> texts = GetTexts(object);
  if (!access.Exchange(GetType(), texts)) return false;
  if (access.IsSetting()) Replace(object, texts);
  return true;
}

void ValueList::Replace(Core::RefCount* object, const Util::Array<Util::String>& texts) const {
  // Without this, a shorter list would leave old elements behind.
  Clear(object);
  for (int i = 0; i < texts.Size(); ++i) InsertText(object, i, texts[i]);
}

bool StringMap::SetValue(Core::RefCount* object, const Util::String& key, const Util::String& value) const {
  if (object) FieldOf<Field>(object).Set(key, value);
  return object != nullptr;
}

void StringMap::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  writer.WriteInt(FieldOf<Field>(object).Size());
  for (const auto& [key, value] : FieldOf<Field>(object)) {
    writer.WriteString(key);
    writer.WriteString(value);
  }
}

void StringMap::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  for (int left = reader.ReadCount(); left > 0 && reader.HasNextEntry(); --left) {
    // Key and value are read in separate statements to fix their order, and the pair is stored
    // only once both have arrived.
    const Util::String key = reader.ReadString();
    const Util::String value = reader.ReadString();
    if (reader.HasFailed()) return;
    SetValue(object, key, value);
  }
}

void StringMap::WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const {
  for (const auto& [key, value] : FieldOf<Field>(object)) {
    writer.BeginNode(GetName());
    writer.SetString("key", key);
    writer.SetString("value", value);
    writer.EndNode();
  }
}

void StringMap::ReadXML(Core::RefCount* object, IO::XmlReader& reader) const {
  for (bool found = reader.SetToFirstChild(GetName()); found; found = reader.SetToNextChild(GetName())) {
    const Util::String key = ReadCheckedText(reader, "key", GetType());
    // A repeated key is reported but still stored, so the later value replaces the earlier one.
    if (object && FieldOf<Field>(object).Contains(key)) reader.Reject("the key %s is repeated", key.AsCharPtr());
    SetValue(object, key, ReadCheckedText(reader, "value", GetType()));
  }
}

void StringMap::WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool) const {
  writer.StartObject(GetName());
  for (const auto& [key, value] : FieldOf<Field>(object)) {
    // The key must be set before its value, which is then written without a name of its own.
    writer.SetKey(key);
    writer.SetString({}, value);
  }
  writer.EndObject();
}

void StringMap::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool) const {
  for (const auto& [key, member] : reader.GetArray(GetName().AsCharPtr()).Members()) {
    Util::String value;
    // The key is checked under the field's name and the value under a longer one, such as "Tags.a"
    // for key "a" of a field "Tags". A pair is stored only if both pass.
    if (!member.Get(value) || !CheckJsonText(member, GetName(), key, GetType())) continue;
    if (CheckJsonText(member, GetName() + "." + key, value, GetType())) SetValue(object, key, value);
  }
}

bool StringMap::Access(Core::RefCount* object, FieldAccess& access) const {
  Field& map = FieldOf<Field>(object);
  // A question about the count needs no key, so it is answered before one is taken.
  if (access.AnswerCount(map.Size())) return true;
  const auto key = access.TakeKey(GetType());
  if (!key) return false;
  // For a key that is present the exchange works on the stored string itself, so setting needs no
  // further step.
  if (Util::String* value = map.Find(*key)) return access.Exchange(GetType(), *value);
  Util::String value;
  // A missing key is added only when setting, and only after Exchange has filled the value. A
  // query for it gives false and leaves no empty entry in the map.
  return access.IsSetting() && access.Exchange(GetType(), value) && SetValue(object, *key, value);
}

}  // namespace Property
