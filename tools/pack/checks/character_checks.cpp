/*
 * Holds every row of the character table against the ranges and skill rules that fighting relies
 * on, and then the hero's and the tutorial hero's rows against what is special to them. A row
 * without a base is judged by its own status and skills. A row with a base is judged by the base's
 * skill list, while its own status is left alone. Each mistake goes to the field that has to
 * change, which for borrowed skills is the reference to the base.
 */
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_game/gameplay/controllers/qv_cmp_player_controller.h"
#include "qv_code/qv_game/gameplay/skills/movement_skills.h"

namespace Pack {
namespace {

/// Damage is divided by the defence plus this much.
constexpr float kDefenceOffset = 60;
/// The first position of `SkillIndexList` that fills a slot for equipped skills, and their number.
constexpr int kFirstEquippedPosition = 2;
// It serves two counts: the positions 2 to 4 of the list, and the slots 0 to 2 that CheckAiSkill
// accepts. Positions and slots are numbered differently; kSlotOfPosition leads from one to the
// other.
constexpr int kEquippedSkillCount = 3;

// A list that is too short reads like one with an empty entry, so callers need not test the length
// first.
int SkillAt(const qvDataCharacter& character, int position) {
  return character.SkillIndexList.IsValidIndex(position) ? character.SkillIndexList[position] : kNoKey;
}

void CheckStatus(const ContentView& content, const qvDataCharacter& character) {
  // A spell holds its changes in a status too, so these ranges are a character's, not the field's.
  content.At(character, "Status.Weight").Require(character.Status->Weight > 0, "must be above 0");
  content.At(character, "Status.MaxHealth").Require(character.Status->MaxHealth >= 1, "must be at least 1");
  content.At(character, "Status.MoveSpeed").Require(character.Status->MoveSpeed >= 0, "must be at least 0");
  // At -60 the divisor would be 0, and below that negative, which would turn damage into its
  // opposite; -59 still divides by 1.
  content.At(character, "Status.DefencePower")
      .Require(character.Status->DefencePower > -kDefenceOffset, "must be above -60");
}

// `slot` is a slot and not a position of the list. Range and cool time are read from a state made
// from the row, not from the row itself; when none can be made, the two values are not judged.
void CheckAiSkill(const Spot& spot, const qvDataSkill& skill, int slot) {
  const std::string name = Quoted(skill.SkillStateName);
  spot.Require(slot < kEquippedSkillCount || slot == kAttackSkillSlot, "the AI never uses the slot of " + name);
  const SmartPtr<CmpStateSkill> state = MakeSkill(skill);
  spot.Require(!state || (state->SkillRange > 0 && state->CoolTime > 0),
               "the AI needs a SkillRange and a CoolTime above 0 for " + name);
}

/// `lender` is the row whose skills the character has: its own, or its base's.
void CheckSkillList(const ContentView& content, int key, const qvDataCharacter& character,
                    const qvDataCharacter& lender) {
  // The addresses tell whether the skills are the character's own or borrowed.
  const Spot spot = content.At(character, &lender == &character ? "SkillIndexList" : "BaseStatusChar");
  // Any controller but exactly this class counts as the AI, one derived from it included.
  const bool isAi = character.CtrlClass != qvCmpPlayerController::ms_Rtti.GetName();
  spot.Require(lender.SkillIndexList.Size() <= kSkillSlotCount, "there are only six skill slots");
  spot.Require(!isAi || SkillAt(lender, 0) != kNoKey, "the AI takes its range and sight from the first skill");

  // The keys are views of the names in the table's rows, so they stay valid while the content
  // does. Each name keeps the first skill that brought it.
  std::map<std::string_view, const qvDataSkill*> stateNames;
  // emplace leaves an existing entry alone, which gives three cases. A new name passes. The same
  // row met again has an equal pointer but is not new, so the list holds a skill twice. A
  // different row under a known name is a clash, reported at that later row.
  const auto admit = [&](const qvDataSkill& skill) {
    const auto [first, isNew] = stateNames.emplace(skill.SkillStateName, &skill);
    if (first->second == &skill) {
      spot.Require(isNew, "two skills are named " + Quoted(skill.SkillStateName));
    } else {
      // The row that brings the second state of the name is the one to rename.
      content.At(skill, "SkillStateName")
          .Require(false, "the character " + std::to_string(key) + " has the skill at " +
                              content.PlaceOf(*first->second, "SkillStateName").value_or(Place{}).ToString() +
                              " by this name too");
    }
    spot.Require(skill.SkillClassName != qvCmpSkillSlide::ms_Rtti.GetName(), "no input ends a slide");
    // The spell is the character's own even when the skills are borrowed, so a base may pass while
    // a character built on it fails.
    content.At(character, "SpellIndex")
        .Require(character.SpellIndex == kNoSpell || skill.levels.IsEmpty(), "replaces the rates of levelled skills");
  };
  for (int position = 0; position < kSkillSlotCount; ++position) {
    const qvDataSkill* skill = content.Table<qvDataSkillList>().Find(SkillAt(lender, position));
    if (skill) admit(*skill);
    // The AI rules go by the slot that the position fills, so the position has to be translated
    // first.
    if (skill && isAi) CheckAiSkill(spot, *skill, qvDataCharacter::kSlotOfPosition[position]);
  }
  // The key in the condition keeps this loop to the hero. Any of these skills may come to be
  // equipped, so their state names must differ from each other and from those in his list.
  for (int equipped = kFirstHeroSkill; key == kHeroCharacter && equipped <= kLastHeroSkill; ++equipped) {
    if (const qvDataSkill* skill = content.Table<qvDataSkillList>().Find(equipped)) admit(*skill);
  }
}

void CheckCharacter(const ContentView& content, int key, const qvDataCharacter& character) {
  content.At(character).Require(key >= 1, "character keys start at 1");
  content.At(character, "CharScale").Require(character.CharScale > 0, "must be above 0");

  const Spot base = content.At(character, "BaseStatusChar");
  if (character.BaseStatusChar == kNoKey) {
    CheckStatus(content, character);
    CheckSkillList(content, key, character, character);
  } else if (const qvDataCharacter* lender = content.Table<qvDataCharacterList>().Find(character.BaseStatusChar)) {
    // A base with a base is reported, and its own list is still checked below. A base that is not
    // in the table is passed over here.
    base.Require(lender->BaseStatusChar == kNoKey, "that character has a base itself, and only one step is followed");
    CheckSkillList(content, key, character, *lender);
  }
}

void CheckHeroes(const ContentView& content) {
  if (const qvDataCharacter* hero = content.RequireRow<qvDataCharacterList>(kHeroCharacter)) {
    content.At(*hero, "BaseStatusChar").Require(hero->BaseStatusChar == kNoKey, "the hero needs a Status of his own");
    // Looks at positions 2, 3 and 4; a list that ends earlier passes.
    for (int slot = 0; slot < kEquippedSkillCount; ++slot) {
      content.At(*hero, "SkillIndexList")
          .Require(SkillAt(*hero, kFirstEquippedPosition + slot) == kNoKey, "positions 2 to 4 are for equipped skills");
    }
  }
  if (const qvDataCharacter* pupil = content.RequireRow<qvDataCharacterList>(kTutorialHeroCharacter)) {
    // The pupil's skills come from his base if that row exists, otherwise from his own row. Unlike
    // the hero's, his position 2 must be filled.
    const qvDataCharacter* base = content.Table<qvDataCharacterList>().Find(pupil->BaseStatusChar);
    content.At(*pupil, "SkillIndexList")
        .Require(SkillAt(base ? *base : *pupil, kFirstEquippedPosition) != kNoKey, "the tutorial teaches position 2");
  }
}

}  // namespace

void CheckCharacters(const ContentView& content) {
  for (const auto& [key, character] : content.Table<qvDataCharacterList>().Rows)
    CheckCharacter(content, key, *character);
  CheckHeroes(content);
}

}  // namespace Pack
