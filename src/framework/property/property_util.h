#pragma once

#include "framework/core/ref_count.h"
#include "framework/io/value_text.h"

class PropertyTypeBase;

namespace IO {
class BinaryReader;
class BinaryWriter;
class JsonReader;
class JsonWriter;
class XmlReader;
class XmlWriter;
}  // namespace IO

namespace Propoerty {

/// Stores and loads whole objects: the fields of the object's own class first, then those of each parent. The caller
/// opens and closes the reader or writer.
///
/// Each gives false if something went wrong. A writer can still fail when it closes, so ask it as well. After a failed
/// read the object is whole but its values mean nothing: read into a new one where the old must survive.
class PropertyUtil {
 public:
  // The fields' bytes back to back, without names, kinds or a header.
  static bool WriteObjectToBin(const Core::RefCount* object, IO::BinaryWriter& writer);
  /// Only the fields of `baseClass` and its parents, for an object that will be read back as one of that class.
  static bool WriteObjectToBin(const Core::RefCount* object, const Core::Rtti& baseClass, IO::BinaryWriter& writer);
  static bool ReadObjectFromBin(Core::RefCount* object, IO::BinaryReader& reader);

  // One element named after the class, with a child for each field. Reading forgives an author's mistakes, which
  // `IO::XmlReader::GetProblems` lists afterwards.
  static bool WriteObjectToXML(const Core::RefCount* object, IO::XmlWriter& writer);
  static bool ReadObjectFromXML(Core::RefCount* object, IO::XmlReader& reader);

  // Members of the current JSON object. A member of the wrong type is skipped, and fails the read.
  static bool WriteObjectToJSON(const Core::RefCount* object, IO::JsonWriter& writer);
  static bool ReadObjectFromJSON(Core::RefCount* object, IO::JsonReader& reader);

  // An object has no plain text form: text goes through a memory stream in one of the forms above.
  static void WriteObjectToString(const Core::RefCount* /*object*/, Util::String& /*text*/) {}
  static void ReadObjectFromString(Core::RefCount* /*object*/, const Util::String& /*text*/) {}

  /// The field of that name in the object's class or the nearest parent that has one; null, silently, if none has.
  static const PropertyTypeBase* GetPropertyByName(const Core::RefCount* object, const Util::String& name);

  // Single values.
  template <class T>
  static void ConvertToString(const T& value, Util::String& text) {
    text = IO::ToText(value);
  }
  template <class T>
  static void ConvertToValue(const Util::String& text, T& value) {
    value = IO::FromText<T>(text);
  }
  // A reference to an object has no text.
  template <class T>
  static void ConvertToString(const SmartPtr<T>& /*value*/, Util::String& /*text*/) {}
  template <class T>
  static void ConvertToValue(const Util::String& /*text*/, SmartPtr<T>& /*value*/) {}
};

}  // namespace Propoerty
