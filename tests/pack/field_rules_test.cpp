/*
 * Walks the reflected fields of the classes that content can set and demands a rule for each that
 * needs one, a resolver for each kind of name and a line in the listing. FieldsThat gathers the
 * offenders as text, so two tests compare that text with the empty string and a failure prints the
 * fields by name. The classes come from Pack's own lists, so a class that joins a list is covered
 * without an edit here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "action/data/sprite_info.h"
#include "framework/property/property_data.h"
#include "framework/property/record_containers.h"
#include "pack/checks/declared_check.h"
#include "pack/checks/field_checks.h"
#include "pack/rule_list.h"
#include "pack/table_kinds.h"

namespace {

/// A flag says all that it may hold by its type, and a record by its own fields.
bool NeedsRule(const PropertyTypeBase& field) {
  // The cast gives null for a field that is not a RecordField, so the second half holds for plain
  // fields alone.
  return field.GetType() != Util::Variant::Type::Bool && !dynamic_cast<const Property::RecordField*>(&field);
}

/// "Class::Field" for each field of the classes that the tables, the sprite definitions or the rows of skill
/// properties set that fails the test, one a line.
template <class Fails>
std::string FieldsThat(Fails fails) {
  // Stays empty when no field fails, which is what the callers expect.
  std::string named;
  // A class that stands in two of the lists is visited twice, so a field that fails may be named
  // twice.
  for (const auto classes :
       {Pack::ClassesReadByTables(), Pack::ClassesReadBySpriteDefinitions(), Pack::ClassesSetBySkillRows()}) {
    for (const Core::Rtti* type : classes) {
      // A class may have no property data at all; without this test the loop below would go
      // through a null pointer.
      if (!type->GetPropertyData()) continue;
      for (const auto& [name, field] : type->GetPropertyData()->GetProperties()) {
        if (fails(*field)) named += "\n" + type->GetName().Str() + "::" + name.Str();
      }
    }
  }
  return named;
}

TEST(FieldRules, TheSpriteDefinitionsReadEveryKindOfNotify) {
  const auto classes = Pack::ClassesReadBySpriteDefinitions();
  // Compares addresses, as each class has a single ms_Rtti object that stands for it.
  for (const Core::Rtti* read : {&tFrameInfo::ms_Rtti, &tAnimNotify_PlaySound::ms_Rtti, &tAnimNotify_Move::ms_Rtti})
    EXPECT_NE(std::ranges::find(classes, read), classes.end()) << read->GetName().Str();
}

// A row names its skill's class, so every class of skill state is one whose fields a row may set.
TEST(FieldRules, TheSkillRowsSetTheFieldsOfEveryClassOfSkillState) {
  const auto classes = Pack::ClassesSetBySkillRows();
  for (const char* state : {"CmpStateSkill", "CmpStateBase", "qvCmpSkillMeleeAction", "qvCmpSkillDodge"}) {
    // The projection turns each class into its name before the comparison, so the classes can be
    // looked up by text without including their headers.
    EXPECT_NE(std::ranges::find(classes, state, [](const Core::Rtti* type) { return type->GetName().Str(); }),
              classes.end())
        << state;
  }
}

TEST(FieldRules, EveryFieldThatATableOrASpriteDefinitionReadsHasARule) {
  EXPECT_EQ(FieldsThat([](const PropertyTypeBase& field) { return NeedsRule(field) && !field.HasRule(); }), "")
      << "Declare each with a range, a kind of file or of name, or the reason why anything goes";
}

TEST(FieldRules, TheCheckLooksUpEveryKindOfNameThatAFieldIsDeclaredWith) {
  // The kind is tested before it is dereferenced, since a field that does not hold a name has
  // none.
  EXPECT_EQ(FieldsThat([](const PropertyTypeBase& field) {
              return field.GetNameKind() && !Pack::IsResolved(*field.GetNameKind());
            }),
            "")
      << "Give each kind a resolver in field_checks.cpp";
}

TEST(FieldRules, TheListingHasALineForEveryFieldAndNamesThoseThatTakeAnything) {
  const std::vector<Pack::RuleLine> lines = Pack::AllRuleLines();
  const std::string listing = Pack::RuleListing(lines);
  // The columns are parted by tabs: kind of file, table or class, field, rule. The closing line
  // break pins the end of the rule, while the CharName line below is matched by its beginning
  // alone.
  EXPECT_NE(listing.find("table\ttables/char.xml\tSpriteName\ta text: a definition of the character sprite list\n"),
            std::string::npos);
  EXPECT_NE(listing.find("table\tDataStatus\tWeight\ta number: at least 0\n"), std::string::npos);
  EXPECT_NE(listing.find("table\ttables/char.xml\tCharName\tit is a note for designers"), std::string::npos);
  EXPECT_NE(listing.find("sprite definition\ttFrameInfo\tDelay\ta number: above 0 (seconds of animation time)\n"),
            std::string::npos);

  // Counted in two independent ways: here from the lines of the listing, below from the reflected
  // classes. A field that the listing dropped or doubled would make the two differ.
  const size_t tableFields =
      std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.fileKind == "table"; });
  size_t declared = 0;
  for (const Core::Rtti* type : Pack::ClassesReadByTables()) {
    if (!type->GetPropertyData()) continue;
    // Adds 1 for a plain field and 0 for a record, whose own fields are counted with their class.
    for (const auto& [name, field] : type->GetPropertyData()->GetProperties())
      declared += !dynamic_cast<const Property::RecordField*>(field);
  }
  EXPECT_EQ(tableFields, declared);
  // The leading line break ties the number to the start of its line; without it a total of 12
  // would also be found inside 112.
  EXPECT_NE(listing.find("\n" + std::to_string(lines.size()) + " declarations, " + std::to_string(tableFields) +
                         " of them fields of the tables; "),
            std::string::npos);
}

TEST(FieldRules, TheListingNamesEachCheckOfTheWholeContentWithWhatItHolds) {
  // Constructing the check is enough to make it known: the object is handed to nothing, yet the
  // listing made while it lives has its line.
  const Pack::DeclaredCheck check{"doors that open", "every door has a key somewhere"};
  EXPECT_NE(Pack::RuleListing(Pack::AllRuleLines()).find("check\tdoors that open\t-\tevery door has a key somewhere\n"),
            std::string::npos);
}

}  // namespace
