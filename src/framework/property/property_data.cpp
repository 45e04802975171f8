/*
 * Keeps the table of a class's fields and takes an object through it for each format. The
 * constructor lets `defineProperties` fill the table; after that, each read or write function
 * visits the fields in the order of `m_properties` and leaves the value itself to the field. Only
 * `ReadXML` does more, as it first has to find the object's node.
 */
#include "framework/property/property_data.h"

#include "framework/io/log.h"
#include "framework/io/xml_reader.h"

namespace Property {
namespace {

// Makes the field for a single value that lies `offset` bytes into the object. A type without a
// case gives null, which the caller has to expect.
PropertyTypeBase* NewScalar(Util::Variant::Type type, const Util::String& name, std::size_t offset) {
  using Kind = Util::Variant::Type;
  switch (type) {
    case Kind::Int: return new PropertyTypeInt(name, offset);
    case Kind::Float: return new PropertyTypeFloat(name, offset);
    case Kind::Bool: return new PropertyTypeBool(name, offset);
    case Kind::Float2: return new PropertyTypeFloat2(name, offset);
    case Kind::Float3: return new PropertyTypeFloat3(name, offset);
    case Kind::Float4: return new PropertyTypeFloat4(name, offset);
    case Kind::String: return new PropertyTypeString(name, offset);
    default: return nullptr;
  }
}

}  // namespace

// The null stands where a message kind passes its `FactoryCreator`: this class offers no way to be
// made by name.
const Core::Rtti PropertyData::ms_Rtti("Property::PropertyData", nullptr, &Core::PropertyBase::ms_Rtti,
                                       sizeof(PropertyData));

PropertyData::PropertyData(void (*defineProperties)(PropertyData&)) {
  // Without a function the table starts out empty, and fields can still be added afterwards.
  if (defineProperties) defineProperties(*this);
}

PropertyData::~PropertyData() = default;

void PropertyData::RegisterProp(Util::Variant::Type type, const Util::String& name, std::size_t offset,
                                const Util::String& help, int fixedArraySize) {
  PropertyTypeBase* property = NewScalar(type, name, offset);
  // A type that `NewScalar` does not know adds no field and reports nothing, so a later lookup of
  // the name fails.
  if (!property) return;
  // The help and the array size are set before `AddProperty`, which takes the field as const.
  property->SetHelp(help);
  property->SetFixedArraySize(fixedArraySize);
  AddProperty(property);
}

void PropertyData::AddProperty(const PropertyTypeBase* property) {
  // Expects a field made with `new`, as the callers here pass. The lookups and walks use the
  // second container, which finds it by name.
  m_owned.emplace_back(property);
  m_properties.Add(property->GetName(), property);
}

// The unnamed pointer only picks this overload by its type; its value is not read.
void PropertyData::AddField(const char* name, std::size_t offset, StringMap::Field*) {
  AddProperty(new PropertyTypeMap<Util::String, Util::String>(name, offset));
}

const PropertyTypeBase* PropertyData::GetProperty(const Util::String& name) const {
  // `Find` gives a pointer to the stored pointer, hence the dereference. An unknown name is logged
  // and gives null, so callers have to test the result.
  if (const auto* property = m_properties.Find(name)) return *property;
  g_error("PropertyInterface* PropertyBase::GetProperty failed pid %s", name.AsCharPtr());
  return nullptr;
}

void PropertyData::WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const {
  for (const auto& property : m_properties) property.value->WriteBin(object, writer);
}

void PropertyData::ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const {
  // Goes through the same map as `WriteBin`, so the fields are read in the order in which they
  // were written.
  for (const auto& property : m_properties) property.value->ReadBin(object, reader);
}

void PropertyData::WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const {
  for (const auto& property : m_properties) property.value->WriteXML(object, writer);
}

bool PropertyData::ReadXML(Core::RefCount* object, IO::XmlReader& reader) const {
  const Util::String& className = object->GetClassName();
  // The reader may stand on the object's own node or on its parent. In the first case it does not
  // move; in the second it steps into the first child of the class's name and back out at the end,
  // so that the caller can go on from where it was.
  const bool isChild = reader.GetCurrentNodeName() != className;
  if (isChild && !reader.SetToFirstChild(className)) {
    g_error("PropertyData::ReadXML - cur node %s, no node %s\n", reader.GetCurrentNodeName().AsCharPtr(),
            className.AsCharPtr());
    // Without the node no field is read, so the object keeps the values it had.
    reader.Reject("a <%s> belongs here", className.AsCharPtr());
    return false;
  }
  for (const auto& property : m_properties) property.value->ReadXML(object, reader);
  if (isChild) reader.SetToParent();
  // True means that the node was found. What the fields made of their attributes is not passed on
  // here.
  return true;
}

void PropertyData::WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const {
  for (const auto& property : m_properties) property.value->WriteJSON(object, writer, asRoot);
}

void PropertyData::ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const {
  // `asRoot` goes to each field unchanged; nothing here depends on it.
  for (const auto& property : m_properties) property.value->ReadJSON(object, reader, asRoot);
}

}  // namespace Property
