#include "pack/rule_list.h"

#include <map>
#include <span>

#include "framework/core/factory.h"
#include "framework/property/property_data.h"
#include "framework/property/record_containers.h"
#include "pack/checks/content_view.h"
#include "pack/checks/declared_check.h"
#include "pack/diagnostics.h"
#include "pack/table_kinds.h"
#include "platform/engine/code_name.h"
#include "platform/engine/declared.h"
#include "qv_code/qv_layer/common/layout_file.h"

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

/// What a name that the code gives is of, and what the content must hold of it.
std::pair<std::string, std::string> CodeNameText(const Engine::CodeName& name) {
  // A holder is a type of object, or a component class for each blueprint that holds it.
  std::string holders;
  for (const Engine::CodeName::Of& holder : name.Holders()) {
    const bool isClass = Core::Factory::Instance()->ClassExists(holder.Name());
    holders += std::string(holders.empty() ? "" : ", ") + (isClass ? "each blueprint that holds " : "the blueprint ") +
               holder.Name();
  }
  switch (name.GetKind()) {
    case Engine::CodeName::Blueprint: return {"type of object", "a blueprint of blueprints.xml"};
    case Engine::CodeName::Component: return {"component", "in " + holders};
    case Engine::CodeName::EarlierComponent: return {"component", "before the other one, in " + holders};
    case Engine::CodeName::State: return {"state", "a state in " + holders};
    case Engine::CodeName::Effect: return {"effect", "an effect of " + EffectsSource()};
    case Engine::CodeName::ObjectAnimation: return {"animation", "an animation of the rig " + holders};
    case Engine::CodeName::ShaderAttribute: return {"vertex attribute", "an attribute of every shader program"};
    case Engine::CodeName::ShaderUniform: return {"uniform", "a uniform of every shader program"};
    case Engine::CodeName::Sound: return {"sound", "a row of tables/fx.xml"};
  }
  return {};
}

/// A line for each field of the classes, but those that hold records, whose fields have lines of their own. A class
/// is named by its place where it has one.
void AddFieldLines(const std::string& fileKind, std::span<const Core::Rtti* const> classes,
                   const std::map<const Core::Rtti*, std::string>& places, std::vector<RuleLine>& lines) {
  for (const Core::Rtti* type : classes) {
    if (!type->GetPropertyData()) continue;
    const auto place = places.find(type);
    const std::string element = place != places.end() ? place->second : type->GetName().Str();
    for (const auto& [name, field] : type->GetPropertyData()->GetProperties()) {
      if (dynamic_cast<const Property::RecordField*>(field)) continue;
      const std::string rule = field->DescribeRule().Str();
      // A text in every language is held to the scripts, and so takes anything no more.
      const char* reason = field->IsInLanguages() ? nullptr : field->GetFreeTextReason();
      lines.push_back(
          {fileKind, element, name.Str(), TypeText(*field) + (rule.empty() ? "" : ": " + rule), reason ? reason : ""});
    }
  }
}

}  // namespace

std::vector<RuleLine> AllRuleLines() {
  std::vector<RuleLine> lines;
  AddFieldLines("table", ClassesReadByTables(), PlacesOfClasses(), lines);
  AddFieldLines("sprite definition", ClassesReadBySpriteDefinitions(), {}, lines);
  AddFieldLines("skill property", ClassesSetBySkillRows(), {}, lines);
  for (const Engine::Declared* declared : Engine::Declared::All()) {
    const bool isUnchecked = declared->rule.kind == Engine::Rule::Kind::Unchecked;
    lines.push_back({declared->fileKind, declared->element, declared->attribute, declared->rule.Describe(),
                     isUnchecked ? declared->rule.meaning : ""});
  }
  // The names that the code gives the content, each of which the content must hold.
  for (const Engine::CodeName* name : Engine::CodeName::All()) {
    const auto [what, held] = CodeNameText(*name);
    lines.push_back({"code name", what, name->Name(), held + " (" + CodePlace(name->NamedAt()).ToString() + ")", ""});
  }
  for (const LayoutFile* file : LayoutFile::All()) {
    lines.push_back({"code name", "layout file", file->Path(),
                     "a layout of content/layouts (" + CodePlace(file->NamedAt()).ToString() + ")", ""});
  }
  // The checks of what the build makes and of what a player meets.
  for (const DeclaredCheck* check : DeclaredCheck::All()) lines.push_back({"check", check->name, "", check->holds, ""});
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
