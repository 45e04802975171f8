#pragma once

#include "framework/property/property_type_base.h"

/// A field that is one plain value, or a fixed array of them. An array has no count in the binary form, and in XML its
/// elements are siblings named `Name0`, `Name1` and so on. An empty string is left out of JSON.
template <class T>
class PropertyTypeScalar final : public PropertyTypeBase {
 public:
  PropertyTypeScalar(const Util::String& name, std::size_t offset);

  // `index` must lie within a fixed array. Setting gives false if there is no object.
  T GetValue(const Core::RefCount* object, int index = 0) const;
  bool SetValue(Core::RefCount* object, const T& value, int index = 0) const;

  void WriteBin(const Core::RefCount* object, IO::BinaryWriter& writer) const override;
  void ReadBin(Core::RefCount* object, IO::BinaryReader& reader) const override;
  void WriteXML(const Core::RefCount* object, IO::XmlWriter& writer) const override;
  void ReadXML(Core::RefCount* object, IO::XmlReader& reader) const override;
  void WriteJSON(const Core::RefCount* object, IO::JsonWriter& writer, bool asRoot) const override;
  void ReadJSON(Core::RefCount* object, IO::JsonReader& reader, bool asRoot) const override;

  Util::String GetValueWithString(const Core::RefCount* object) const override;
  /// Values beyond the end of a fixed array are ignored.
  void SetValueWithString(Core::RefCount* object, const Util::String& text) const override;
  bool Access(Core::RefCount* object, Property::FieldAccess& access) const override;

 private:
  bool IsArray() const { return GetFixedArraySize() > 0; }
  int GetCount() const { return IsArray() ? GetFixedArraySize() : 1; }
  Util::String GetElementName(int index) const;
  Util::Array<Util::String> GetTexts(const Core::RefCount* object) const;
};

extern template class PropertyTypeScalar<bool>;
extern template class PropertyTypeScalar<int>;
extern template class PropertyTypeScalar<float>;
extern template class PropertyTypeScalar<Math::float2>;
extern template class PropertyTypeScalar<Math::float3>;
extern template class PropertyTypeScalar<Math::float4>;
extern template class PropertyTypeScalar<Util::String>;

using PropertyTypeBool = PropertyTypeScalar<bool>;
using PropertyTypeInt = PropertyTypeScalar<int>;
using PropertyTypeFloat = PropertyTypeScalar<float>;
using PropertyTypeFloat2 = PropertyTypeScalar<Math::float2>;
using PropertyTypeFloat3 = PropertyTypeScalar<Math::float3>;
using PropertyTypeFloat4 = PropertyTypeScalar<Math::float4>;
using PropertyTypeString = PropertyTypeScalar<Util::String>;

/// A field that is a plain pointer. No form stores it.
class PropertyTypePtr final : public PropertyTypeBase {
 public:
  PropertyTypePtr(const Util::String& name, std::size_t offset)
      : PropertyTypeBase(name, offset, sizeof(void*), Util::Variant::Type::Object) {}

  void* GetValue(const Core::RefCount* object) const { return FieldOf<void*>(object); }
  bool SetValue(Core::RefCount* object, void* value) const;

  void WriteBin(const Core::RefCount*, IO::BinaryWriter&) const override {}
  void ReadBin(Core::RefCount*, IO::BinaryReader&) const override {}
  void WriteXML(const Core::RefCount*, IO::XmlWriter&) const override {}
  void ReadXML(Core::RefCount*, IO::XmlReader&) const override {}
  void WriteJSON(const Core::RefCount*, IO::JsonWriter&, bool) const override {}
  void ReadJSON(Core::RefCount*, IO::JsonReader&, bool) const override {}

  Util::String GetValueWithString(const Core::RefCount* object) const override;
  void SetValueWithString(Core::RefCount* object, const Util::String& text) const override;
  bool Access(Core::RefCount*, Property::FieldAccess&) const override { return false; }
};
