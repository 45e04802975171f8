#include "pack/rule_list.h"

#include <map>

#include "framework/property/property_data.h"
#include "framework/property/record_containers.h"
#include "pack/table_kinds.h"
#include "platform/engine/declared.h"

namespace Pack {
namespace {

using Kind = Util::Variant::Type;

/// What the type of a field says of its values.
std::string TypeText(const PropertyTypeBase& field) {
  std::string value;
  switch (field.GetType()) {
    case Kind::Int: value = "a whole number"; break;
    case Kind::Float: value = "a number"; break;
    case Kind::Bool: value = "true or false"; break;
    case Kind::Float2: value = "2 numbers"; break;
    case Kind::Float3: value = "3 numbers"; break;
    case Kind::Float4: value = "4 numbers"; break;
    default: value = "a text"; break;
  }
  if (field.GetDynamicData()) return "a list, each " + value;
  if (field.GetFixedArraySize() != PropertyTypeBase::kSingleValue)
    return std::to_string(field.GetFixedArraySize()) + " fields, each " + value;
  return value;
}

/// Where the fields of each class are written: a table's own and its rows' in its source, a record's under its class.
std::map<const Core::Rtti*, std::string> PlacesOfClasses() {
  std::map<const Core::Rtti*, std::string> places;
  for (const TableKind& kind : AllTableKinds()) {
    places[kind.root] = kind.SourcePath();
    for (const auto& [name, field] : kind.root->GetPropertyData()->GetProperties()) {
      if (const auto* rows = dynamic_cast<const Property::RecordField*>(field))
        places[&rows->GetRecordClass()] = kind.SourcePath();
    }
  }
  return places;
}

}  // namespace

std::vector<RuleLine> AllRuleLines() {
  std::vector<RuleLine> lines;
  const std::map<const Core::Rtti*, std::string> places = PlacesOfClasses();
  for (const Core::Rtti* type : ClassesReadByTables()) {
    if (!type->GetPropertyData()) continue;
    const auto place = places.find(type);
    const std::string element = place != places.end() ? place->second : type->GetName().Str();
    for (const auto& [name, field] : type->GetPropertyData()->GetProperties()) {
      // A record's fields have lines of their own.
      if (dynamic_cast<const Property::RecordField*>(field)) continue;
      const std::string rule = field->DescribeRule().Str();
      const char* reason = field->GetFreeTextReason();
      lines.push_back(
          {"table", element, name.Str(), TypeText(*field) + (rule.empty() ? "" : ": " + rule), reason ? reason : ""});
    }
  }
  for (const Engine::Declared* declared : Engine::Declared::All()) {
    const bool isUnchecked = declared->rule.kind == Engine::Rule::Kind::Unchecked;
    lines.push_back({declared->fileKind, declared->element, declared->attribute, declared->rule.Describe(),
                     isUnchecked ? declared->rule.meaning : ""});
  }
  return lines;
}

std::string RuleListing(const std::vector<RuleLine>& lines) {
  std::string text;
  int tableFields = 0;
  std::vector<const RuleLine*> withoutRule;
  for (const RuleLine& line : lines) {
    text += line.fileKind + "\t" + line.element + "\t" + (line.attribute.empty() ? "-" : line.attribute) + "\t" +
            line.rule + "\n";
    tableFields += line.fileKind == "table";
    if (!line.reasonForNone.empty()) withoutRule.push_back(&line);
  }
  text += "\n" + std::to_string(lines.size()) + " declarations, " + std::to_string(tableFields) +
          " of them fields of the tables; " + std::to_string(withoutRule.size()) + " take anything:\n";
  for (const RuleLine* line : withoutRule)
    text += line->fileKind + "\t" + line->element + "\t" + line->attribute + "\t" + line->reasonForNone + "\n";
  return text;
}

}  // namespace Pack
