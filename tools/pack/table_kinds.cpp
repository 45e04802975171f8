/*
 * Builds the lists that tell the pack tool which tables exist and which classes their data can
 * fill. The table list comes from expanding a compile-time type list. The class lists come from
 * one recursive walk over run-time type data, started from table roots, sprite definition roots or
 * skill states. Each public function builds its list on the first call and then returns a view of
 * that same static vector.
 */
#include "pack/table_kinds.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "action/data/sprite_info.h"
#include "action/runtime/states/cmp_state_skill.h"
#include "framework/core/factory.h"
#include "framework/property/property_data.h"

namespace Pack {
namespace {

/// "data/data_char.xml" is the table "char".
std::string NameOf(const std::filesystem::path& fileName) {
  // Cuts five characters without comparing them, so a stem must start with the prefix; one shorter
  // than that makes substr throw.
  return fileName.stem().string().substr(std::string_view("data_").size());
}

template <class... Tables>
std::vector<TableKind> KindsOf(TableList<Tables...>) {
  // The pack expands in the order of the type list, which is thus the order of the kinds.
  return {{NameOf(Tables::kFileName), &Tables::ms_Rtti}...};
}

/// Adds the class, its parents and, through every field of records, each class that a source may name there.
void AddWithRecords(const Core::Rtti& type, std::vector<const Core::Rtti*>& classes) {
  for (const Core::Rtti* record = &type; record; record = record->GetParent()) {
    // A class in the list has been walked, or is being walked further up the stack, parents
    // included. Stopping here loses nothing and ends the recursion when records hold their own
    // kind.
    if (std::find(classes.begin(), classes.end(), record) != classes.end()) return;
    classes.push_back(record);
    // A class without property data still stays in the list, and the walk goes on to its parent.
    if (!record->GetPropertyData()) continue;
    for (const auto& [name, field] : record->GetPropertyData()->GetProperties()) {
      const auto* records = dynamic_cast<const Property::RecordField*>(field);
      if (!records) continue;
      const Util::String base = records->GetRecordClass().GetName();
      for (const Core::Rtti* derived : Core::Factory::Instance()->GetDerivedClassList(base))
        AddWithRecords(*derived, classes);
    }
  }
}

std::vector<const Core::Rtti*> ClassesWithRecords(std::initializer_list<const Core::Rtti*> roots) {
  std::vector<const Core::Rtti*> found;
  for (const Core::Rtti* root : roots) AddWithRecords(*root, found);
  return found;
}

}  // namespace

std::span<const TableKind> AllTableKinds() {
  static const std::vector<TableKind> kinds = KindsOf(AllTables());
  return kinds;
}

std::span<const Core::Rtti* const> ClassesReadByTables() {
  static const std::vector<const Core::Rtti*> classes = [] {
    std::vector<const Core::Rtti*> found;
    // All roots share one vector, so a record class used by two tables is added once.
    for (const TableKind& kind : AllTableKinds()) AddWithRecords(*kind.root, found);
    return found;
  }();
  return classes;
}

std::span<const Core::Rtti* const> ClassesReadBySpriteDefinitions() {
  // The list names the files of the definitions, each of which holds one tObjectInfo.
  static const std::vector<const Core::Rtti*> classes =
      ClassesWithRecords({&tObjectList::ms_Rtti, &tObjectInfo::ms_Rtti});
  return classes;
}

std::span<const Core::Rtti* const> ClassesSetBySkillRows() {
  static const std::vector<const Core::Rtti*> classes = [] {
    std::vector<const Core::Rtti*> found;
    for (const Core::Rtti* state : Core::Factory::Instance()->GetDerivedClassList(CmpStateSkill::ms_Rtti.GetName()))
      AddWithRecords(*state, found);
    return found;
  }();
  return classes;
}

}  // namespace Pack
