/*
 * Builds each skill's state from its rows and asks that state what the rows achieve, then holds
 * the level rows, slots and hero skills to what the tables must contain. `CheckSkills` drives it
 * all: the two class checks run for each skill, and the stricter hero checks only for the keys
 * from `kFirstHeroSkill` to `kLastHeroSkill`. Both class checks change the state they look at, so
 * each makes its own with `MakeSkill` and shares nothing with the other.
 */
#include "framework/property/property_type_base.h"
#include "framework/property/property_util.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"

namespace Pack {
namespace {

/// A class may fix in `InitState` what its row would set, and then the row only misleads.
void CheckWhatTheClassFixes(const ContentView& content, const qvDataSkill& skill) {
  // `InitState` must not have run yet: the values are read once before it and once after, and only
  // a difference shows that the class overrides a row.
  const SmartPtr<CmpStateSkill> state = MakeSkill(skill, /*initialised=*/false);
  if (!state) return;
  struct Setting {
    const qvDataSkillProperty* row;
    const PropertyTypeBase* property;
    Util::String value;
  };
  std::vector<Setting> settings;
  for (const SmartPtr<qvDataSkillProperty>& row : skill.properties) {
    // A row whose name matches no property is passed over here without a report.
    if (const PropertyTypeBase* property = Propoerty::PropertyUtil::GetPropertyByName(state, row->PropName))
      settings.push_back({row, property, property->GetValueWithString(state)});
  }
  // Has to stand between the two readings. The name and animation checks at the end also see the
  // state as `InitState` leaves it.
  state->InitState();

  for (const auto& [row, property, value] : settings) {
    // Compared as text: if a property reads 5 before `InitState` and 8 after it, the row is
    // reported with 8 as the value that wins.
    const Util::String fixed = property->GetValueWithString(state);
    content.At(*row, "PropValue")
        .Require(fixed == value, skill.SkillClassName.Str() + " sets " + row->PropName.Str() + " to " + Quoted(fixed) +
                                     " itself, so the row does nothing");
  }
  content.At(skill, "SkillStateName")
      .Require(state->SkillName == skill.SkillStateName, "must be " + Quoted(state->SkillName));
  content.At(skill, "SkillClassName")
      .Require(!state->GetPlayedAnims(Team::Player).IsEmpty(), "this class needs an AnimName row");
}

/// A class that plays steps of its own passes over the `AnimName` of its row, which then names nothing that is played.
void CheckAnimNameIsPlayed(const ContentView& content, const qvDataSkill& skill) {
  const SmartPtr<CmpStateSkill> state = MakeSkill(skill);
  if (!state) return;
  // Captures the state by reference, so each call answers for the `AnimName` of that moment. Both
  // teams are asked, so a name that matters to only one of them still counts as played.
  const auto played = [&state] {
    return std::pair(state->GetPlayedAnims(Team::Player), state->GetPlayedAnims(Team::Enemy));
  };
  for (const SmartPtr<qvDataSkillProperty>& row : skill.properties) {
    if (row->PropName != CmpStateBase::kAnimNameField) continue;
    const Util::String written = state->AnimName;
    const auto withRow = played();
    // With the name blanked, an unchanged answer proves that the class never looked at it.
    state->AnimName = {};
    content.At(*row, "PropName")
        .Require(played() != withRow, skill.SkillClassName.Str() + " plays the steps of its class and passes over " +
                                          std::string(CmpStateBase::kAnimNameField) + ", so the row does nothing");
    // Put back so that a further `AnimName` row is tested from the same starting point.
    state->AnimName = written;
  }
}

/// The field checks hold each row's names; these, what the skill's class makes of them.
void CheckSkill(const ContentView& content, const qvDataSkill& skill) {
  CheckWhatTheClassFixes(content, skill);
  CheckAnimNameIsPlayed(content, skill);
}

void CheckLevelRow(const ContentView& content, const qvDataSkillLevel& row) {
  if (const qvDataSkill* skill = content.FindRow<qvDataSkillList>(row.BaseSkillKey)) {
    // Compares addresses, not contents: of two rows with the same level, `FindLevel` returns one,
    // and the other is reported.
    content.At(row, "Level").Require(skill->FindLevel(row.Level) == &row, "the skill has another row of this level");
  }
}

/// A skill that the skill screen shows and sells.
void CheckHeroSkill(const ContentView& content, const qvDataSkill& skill) {
  content.At(skill, "SkillName").RequireAllLanguages(skill.SkillName);
  content.At(skill, "SkillDesc").RequireAllLanguages(skill.SkillDesc);
  content.At(skill, "SkillIcon").Require(!skill.SkillIcon.IsEmpty(), "must not be empty");
  for (int level = 1; level <= kMaxSkillLevel; ++level) {
    const qvDataSkillLevel* row = skill.FindLevel(level);
    // Each missing level gets its own message, and `continue` keeps the null row from being
    // dereferenced below.
    if (!content.At(skill).Require(row, "the skill has no row for level " + std::to_string(level))) continue;
    content.At(*row, "ApplySpell").RequireRow<DataSpellList>(row->ApplySpell);
  }
}

}  // namespace

void CheckSkills(const ContentView& content) {
  for (const auto& [key, skill] : content.Table<qvDataSkillList>().Rows) CheckSkill(content, *skill);
  for (const SmartPtr<qvDataSkillLevel>& row : content.Table<qvDataSkillLevelList>().Rows) CheckLevelRow(content, *row);
  for (const auto& [key, slot] : content.Table<qvDataSkillSlotList>().Rows) {
    content.At(*slot, "SkillIndex").Require(slot->SkillIndex == key, "must repeat the row's key");
  }
  // A missing row has no place of its own, so it is reported at the line of code that gives the
  // first key.
  const Spot heroSkills = content.At(CodePlace(kFirstHeroSkill.givenAt));
  for (int key = kFirstHeroSkill; key <= kLastHeroSkill; ++key) {
    heroSkills.RequireRow<qvDataSkillSlotList>(key);
    if (const qvDataSkill* skill = heroSkills.RequireRow<qvDataSkillList>(key)) CheckHeroSkill(content, *skill);
  }
}

}  // namespace Pack
