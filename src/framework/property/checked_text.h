#pragma once

#include <optional>

#include "framework/util/variant.h"

class PropertyTypeBase;

namespace IO {
class JsonValue;
class XmlReader;
}  // namespace IO

/// Reading a text as a value forgives anything. These tell a person who typed one that it is not what they meant.
namespace Property {

/// Whether the text is exactly a value of that kind. A vector may leave out its last numbers.
bool IsWellFormed(Util::Variant::Type kind, const Util::String& text);

/// Why a text is no value of the field: it is not well formed for the field's type, or lies outside the field's range,
/// or names no file of the field's kind, or, as `element` of a text in every language, is not in that language's
/// script. Nothing when it is a value of the field.
std::optional<Util::String> ProblemWith(const PropertyTypeBase& field, const Util::String& text, int element = -1);

/// An attribute of the current element, which is rejected if the text is not well formed.
Util::String ReadCheckedText(IO::XmlReader& reader, const char* attribute, Util::Variant::Type kind);
/// The same, rejected also if it is no value of the field, or of the element of a list that it gives.
Util::String ReadCheckedText(IO::XmlReader& reader, const char* attribute, const PropertyTypeBase& field,
                             int element = -1);
/// Rejects the attribute if a text that it gives is no value of the field, or of that element of a list. False then.
bool CheckText(IO::XmlReader& reader, const char* attribute, const Util::String& text, const PropertyTypeBase& field,
               int element = -1);

/// Whether a text that the JSON value gave for the named field is well formed. If not, it says so, and the value
/// counts as mistyped: a cloud copy is taken whole or not at all.
bool CheckJsonText(const IO::JsonValue& value, const Util::String& field, const Util::String& text,
                   Util::Variant::Type kind);

}  // namespace Property
