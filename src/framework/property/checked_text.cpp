/*
 * Judges whether a written text is a value of a type or a field, and words the complaint if it is
 * not. `IsWellFormed` looks at the form alone; `ProblemWith` starts with it and goes on to the
 * field's own rules, stopping at the first one broken. The functions below them pass the verdict
 * to the XML reader or the JSON value. `ReadCheckedText` returns the text even when it rejects the
 * attribute, so its callers learn of a rejection from the reader.
 */
#include "framework/property/checked_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/io/binary_writer.h"
#include "framework/io/json_reader.h"
#include "framework/io/log.h"
#include "framework/io/xml_reader.h"
#include "framework/property/property_type_base.h"
#include "platform/host/script.h"

namespace Property {
namespace {

using Kind = Util::Variant::Type;

template <class Number>
bool IsNumber(const Util::String& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // `from_chars` stops at the first character that does not fit, so the end has to be compared:
  // "12a", or "1.5" as an int, leaves a rest and fails. A number too large for the type gives an
  // error, and `isfinite` turns away "inf" and "nan", which parse as floats.
  return error == std::errc() && end == text.end() && std::isfinite(value);
}

bool IsVector(const Util::String& text, int components) {
  const Util::Array<Util::String> numbers = text.Tokenize(", \t");
  // An empty place between commas would move the numbers after it forward.
  const bool hasGap = std::count(text.begin(), text.end(), ',') >= numbers.Size();
  // Fewer commas than numbers are allowed: "1,2" has one comma for two numbers and passes, while
  // "1,,3" has two for two and is refused. An empty text is refused as well.
  return !hasGap && numbers.Size() <= components && std::all_of(numbers.begin(), numbers.end(), IsNumber<float>);
}

// These words describe the tests in `IsWellFormed`, case by case, so the two switches have to
// change together. The default spells out as a number the limit that `IsWellFormed` takes from
// `kLongestString`.
const char* Expectation(Kind kind) {
  switch (kind) {
    case Kind::Int: return "a whole number";
    case Kind::Float: return "a number";
    case Kind::Bool: return "true or false";
    case Kind::Float2: return "up to two numbers";
    case Kind::Float3: return "up to three numbers";
    case Kind::Float4: return "up to four numbers";
    default: return "a text of at most 65535 bytes";
  }
}

/// The first 40 bytes of a text, for a message, cut where a character begins.
Util::String ShortText(const Util::String& text) {
  const std::string_view bytes(text.AsCharPtr(), text.Length());
  return Util::String(Host::cutAtCharacter(bytes, 40));
}

}  // namespace

bool IsWellFormed(Kind kind, const Util::String& text) {
  switch (kind) {
    case Kind::Int: return IsNumber<int>(text);
    case Kind::Float: return IsNumber<float>(text);
    case Kind::Bool: return text.IsValidBool();
    case Kind::Float2: return IsVector(text, 2);
    case Kind::Float3: return IsVector(text, 3);
    case Kind::Float4: return IsVector(text, 4);
    default: return text.Length() <= IO::BinaryWriter::kLongestString;
  }
}

namespace {

/// A missing component of a vector is 0.
bool HoldsComponents(const Components& components, const Util::String& text) {
  const Util::Array<Util::String> numbers = text.Tokenize(", \t");
  for (int index = 0; index < Components::kMost; ++index) {
    // All four components are tested, whatever the vector's size. With y at least 1, the text "5"
    // fails, because its missing y counts as 0.
    if (!components[index].Holds(numbers.IsValidIndex(index) ? numbers[index].AsDouble() : 0)) return false;
  }
  return true;
}

/// The game drops an empty piece, and would read a stray word as 0.
bool HoldsNumbers(const Range& range, const Util::String& text) {
  for (Util::String piece : text.Tokenize(",")) {
    piece.Trim(" ");
    // The form is tested before `AsInt` converts the piece, and blanks are trimmed first, so that
    // "1, 2" passes.
    if (!IsNumber<int>(piece) || !range.Holds(piece.AsInt())) return false;
  }
  return true;
}

}  // namespace

std::optional<Util::String> ProblemWith(const PropertyTypeBase& field, const Util::String& text, int element) {
  const Kind kind = field.GetType();
  // This has to come first: the checks below convert the text to numbers, and a conversion does
  // not tell a stray word from a number.
  if (!IsWellFormed(kind, text)) return Util::String("should be ") + Expectation(kind);
  const Property::Range& range = field.GetRange();
  const bool isNumber = kind == Kind::Int || kind == Kind::Float;
  if (isNumber && !range.Holds(text.AsDouble())) return "must be " + range.Describe();
  // A range on a text field means that the text is a list of numbers, such as "10,20", each of
  // which has to lie within the range.
  if (kind == Kind::String && range.IsBounded() && !HoldsNumbers(range, text))
    return "must be whole numbers with commas, each " + range.Describe();
  if (field.GetComponents().IsBounded() && !HoldsComponents(field.GetComponents(), text))
    return "must be " + field.GetComponents().Describe();
  const Property::FileKind* file = field.GetFileKind();
  if (file && !file->Holds(text)) return "must name " + file->Describe();
  // The default `element` of -1 skips the script check. The upper bound keeps the cast below to
  // languages that exist.
  if (field.IsInLanguages() && element >= 0 && element < Host::kLanguageCount) {
    const auto language = static_cast<Host::Language>(element);
    if (!Host::isInScriptOf(language, text)) return Util::String("must be ") + Host::scriptRuleOf(language);
  }
  return std::nullopt;
}

bool CheckText(IO::XmlReader& reader, const char* attribute, const Util::String& text, const PropertyTypeBase& field,
               int element) {
  const std::optional<Util::String> problem = ProblemWith(field, text, element);
  if (problem) {
    // The parts join into one sentence: a field held to 1 through 22 gives `level="30" must be
    // from 1 to 22`. Only the quoted text is shortened; the check has seen all of it.
    reader.RejectAttribute(attribute, "%s=\"%s\" %s", attribute, ShortText(text).AsCharPtr(), problem->AsCharPtr());
  }
  return !problem;
}

Util::String ReadCheckedText(IO::XmlReader& reader, const char* attribute, const PropertyTypeBase& field, int element) {
  Util::String text = reader.GetString(attribute);
  CheckText(reader, attribute, text, field, element);
  return text;
}

Util::String ReadCheckedText(IO::XmlReader& reader, const char* attribute, Kind kind) {
  Util::String text = reader.GetString(attribute);
  if (!IsWellFormed(kind, text)) {
    reader.RejectAttribute(attribute, "%s=\"%.40s\" should be %s", attribute, text.AsCharPtr(), Expectation(kind));
  }
  return text;
}

bool CheckJsonText(const IO::JsonValue& value, const Util::String& field, const Util::String& text, Kind kind) {
  // `Expect` is told the verdict for good and bad texts alike; the log line follows only when it
  // gives false.
  if (value.Expect(IsWellFormed(kind, text))) return true;
  g_error("PropertyData::ReadJSON - %s: \"%.40s\" (%d bytes) should be %s", field.AsCharPtr(), text.AsCharPtr(),
          text.Length(), Expectation(kind));
  return false;
}

}  // namespace Property
