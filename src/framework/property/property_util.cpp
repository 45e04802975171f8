/*
 * Stores and loads an object by walking from its class up through its parents and letting each
 * class's table handle its own share of the fields. Writers and readers share that one walk, and
 * the binary form depends on it: with no names in the bytes, both sides must meet the tables in
 * the same order. A null object makes each of them fail before anything is written or read.
 */
#include "framework/property/property_util.h"

#include "framework/io/binary_reader.h"
#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/json_writer.h"
#include "framework/io/xml_reader.h"
#include "framework/io/xml_writer.h"
#include "framework/property/property_data.h"

namespace Propoerty {
namespace {

using Property::PropertyData;

// A class without a table is passed over, such as one that merely inherits its parent's
// DefineProperties.
template <class Visit>
void ForEachTable(const Core::Rtti* record, Visit visit) {
  for (; record; record = record->GetParent()) {
    if (const PropertyData* table = record->GetPropertyData()) visit(*table);
  }
}

}  // namespace

bool PropertyUtil::WriteObjectToBin(const Core::RefCount* object, IO::BinaryWriter& writer) {
  return object && WriteObjectToBin(object, *object->GetRtti(), writer);
}

bool PropertyUtil::WriteObjectToBin(const Core::RefCount* object, const Core::Rtti& baseClass,
                                    IO::BinaryWriter& writer) {
  if (!object || !writer.IsOpen()) return false;
  ForEachTable(&baseClass, [&](const PropertyData& table) { table.WriteBin(object, writer); });
  return !writer.HasFailed();
}

bool PropertyUtil::ReadObjectFromBin(Core::RefCount* object, IO::BinaryReader& reader) {
  if (!object || !reader.IsOpen()) return false;
  ForEachTable(object->GetRtti(), [&](const PropertyData& table) { table.ReadBin(object, reader); });
  return !reader.HasFailed();
}

bool PropertyUtil::WriteObjectToXML(const Core::RefCount* object, IO::XmlWriter& writer) {
  if (!object || !writer.BeginNode(object->GetClassName())) return false;
  ForEachTable(object->GetRtti(), [&](const PropertyData& table) { table.WriteXML(object, writer); });
  writer.EndNode();
  return !writer.HasFailed();
}

bool PropertyUtil::ReadObjectFromXML(Core::RefCount* object, IO::XmlReader& reader) {
  if (!object || !reader.IsOpen()) return false;
  bool found = true;
  // The &= does not short-circuit, so the parents' tables are still read after one has failed.
  ForEachTable(object->GetRtti(), [&](const PropertyData& table) { found &= table.ReadXML(object, reader); });
  return found;
}

bool PropertyUtil::WriteObjectToJSON(const Core::RefCount* object, IO::JsonWriter& writer) {
  if (!object || !writer.IsOpen()) return false;
  ForEachTable(object->GetRtti(), [&](const PropertyData& table) { table.WriteJSON(object, writer, false); });
  return !writer.HasFailed();
}

bool PropertyUtil::ReadObjectFromJSON(Core::RefCount* object, IO::JsonReader& reader) {
  if (!object || !reader.IsOpen()) return false;
  ForEachTable(object->GetRtti(), [&](const PropertyData& table) { table.ReadJSON(object, reader, false); });
  return !reader.HasMistypedValue();
}

const PropertyTypeBase* PropertyUtil::GetPropertyByName(const Core::RefCount* object, const Util::String& name) {
  const PropertyTypeBase* nearest = nullptr;
  ForEachTable(object ? object->GetRtti() : nullptr, [&](const PropertyData& table) {
    // The walk starts at the object's own class, so the first hit hides a parent's field of the
    // same name. Testing IsProperty first keeps GetProperty from logging an error for each table
    // that lacks it.
    if (!nearest && table.IsProperty(name)) nearest = table.GetProperty(name);
  });
  return nearest;
}

}  // namespace Propoerty
