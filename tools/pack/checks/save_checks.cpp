#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "action/runtime/managers/util_manager.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/declared_check.h"
#include "pack/files.h"
#include "qv_code/qv_game/data/achievement_table.h"
#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/data/stat_table.h"
#include "qv_code/qv_game/player/qv_info_achievement.h"
#include "qv_code/qv_game/player/qv_info_item.h"
#include "qv_code/qv_game/player/qv_info_skill_slot.h"
#include "qv_code/qv_game/player/qv_info_stat.h"
#include "qv_code/qv_game/player/qv_info_user.h"
#include "qv_code/qv_game/player/qv_info_world.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

const DeclaredCheck kSavesThatStayGood{
    "saves that stay good",
    "every key that a save of tests/fuzz/corpus holds (stages, stats, skills, items, achievements, stars, challenges) "
    "is a row of its table, and an achievement keeps its place; reported at the table, naming the key and the save. "
    "Each row reaches as far as a save goes within it (an achievement's step, a skill's level, a stat's step); "
    "reported at the row, naming the step and the save"};

std::string Numbered(const std::string& prefix, int number) { return prefix + "." + std::to_string(number); }

/// The keys of the tables that a save holds, each with the saves and the fields that hold it.
class HeldKeys {
 public:
  explicit HeldKeys(const ContentView& content) : m_content(content) {}

  template <class T>
  void Add(int key, const std::string& save, const std::string& field) {
    m_keys[{&m_content.Table<T>(), key}].push_back(save + " (" + field + ")");
  }

  /// Each key that its table lacks, at the table: the save is the player's, and stays as it is.
  void Report() const {
    for (const auto& [tableAndKey, holders] : m_keys) {
      const auto& [table, key] = tableAndKey;
      if (m_content.HasRow(*table->GetRtti(), Util::String::FromInt(key))) continue;
      std::string saves;
      for (const std::string& holder : holders) saves += (saves.empty() ? "" : ", ") + holder;
      m_content.At(*table).Require(false, m_content.SourceOf(*table->GetRtti()).value_or("") + " has no row " +
                                              std::to_string(key) + ", which a player's save holds: " + saves);
    }
  }

 private:
  const ContentView& m_content;
  std::map<std::pair<const Core::RefCount*, int>, std::vector<std::string>> m_keys;
};

/// How far a row goes in something that a save climbs step by step: `reach` steps or levels, counted from 1, as
/// `field` of the row says.
struct Ladder {
  const Core::Rtti& table;
  const Core::RefCount& row;
  std::string field;
  const char* unit;   ///< "step" or "level"
  std::string whose;  ///< Such as "in the row 0".
  int reach = 0;
};

/// How far the saves go within rows: an achievement's step, a skill's level, a stat's step. Each row that falls short
/// is reported once, at the field that says how far it goes, with every save and field that goes beyond it.
class HeldSteps {
 public:
  explicit HeldSteps(const ContentView& content) : m_content(content) {}

  /// A save that holds `step` of the ladder, counted from 1.
  void Add(const Ladder& ladder, int step, const std::string& save, const std::string& heldIn) {
    if (step <= ladder.reach) return;
    Lack& lack = m_lacks[{&ladder.row, ladder.field}];
    lack.text = m_content.SourceOf(ladder.table).value_or("") + " has no " + ladder.unit + " " +
                std::to_string(ladder.reach + 1) + " " + ladder.whose;
    lack.holders.push_back(save + " (" + heldIn + ")");
  }

  /// The save is the player's, and stays as it is: the row must reach it again.
  void Report() const {
    for (const auto& [rowAndField, lack] : m_lacks) {
      std::string saves;
      for (const std::string& holder : lack.holders) saves += (saves.empty() ? "" : ", ") + holder;
      m_content.At(*rowAndField.first, rowAndField.second)
          .Require(false, lack.text + ", which a player's save has reached: " + saves);
    }
  }

 private:
  struct Lack {
    std::string text;
    std::vector<std::string> holders;
  };
  const ContentView& m_content;
  std::map<std::pair<const Core::RefCount*, std::string>, Lack> m_lacks;
};

void AddWorlds(const qvInfoWorld& worlds, const std::string& save, HeldKeys& keys) {
  for (const auto& [world, unit] : worlds.WorldList) {
    for (int stage = 0; stage < kStagesPerWorld; ++stage) {
      if (unit->ClearTime[stage] == 0 && unit->StarCount[stage] == 0) continue;
      keys.Add<qvDataWorld>(WorldStageKey(world, stage), save,
                            Numbered(Numbered("Worlds.WorldList", world) + ".ClearTime", stage));
    }
  }
  // A challenge's place in the list is its key in the defence table.
  for (int challenge = 0; challenge < worlds.ChallengeList.Size(); ++challenge)
    keys.Add<qvDataDefenceList>(challenge, save, Numbered("Worlds.ChallengeList", challenge));
}

void AddStats(const qvInfoStatList::Tracks& tracks, const std::string& list, const std::string& save, HeldKeys& keys) {
  for (const auto& [type, stat] : tracks) {
    const std::string field = Numbered("Stats." + list, type);
    keys.Add<qvDataStatList>(stat->DataIndex, save, field + ".DataIndex");
    if (stat->CurSpellIndex != kNoKey) keys.Add<DataSpellList>(stat->CurSpellIndex, save, field + ".CurSpellIndex");
  }
}

void AddKeys(const qvInfoUser& record, const std::string& save, HeldKeys& keys) {
  if (record.Worlds) AddWorlds(*record.Worlds, save, keys);
  if (record.SkillSlots) {
    for (const auto& [slot, skill] : record.SkillSlots->SkillSlotList) {
      const std::string field = Numbered("SkillSlots.SkillSlotList", slot) + ".SkillDataIndex";
      keys.Add<qvDataSkillSlotList>(skill->SkillDataIndex, save, field);
      keys.Add<qvDataSkillList>(skill->SkillDataIndex, save, field);
    }
  }
  if (record.Achievements) {
    for (const auto& [kind, achievement] : record.Achievements->AchievementList) {
      keys.Add<qvDataAchievementList>(achievement->DataIndex, save,
                                      Numbered("Achievements.AchievementList", static_cast<int>(kind)) + ".DataIndex");
    }
  }
  if (record.Items) {
    for (const auto& [uid, item] : record.Items->ItemList)
      keys.Add<qvDataItemList>(item->DataIndex, save, Numbered("Items.ItemList", uid) + ".DataIndex");
  }
  if (record.Stats) {
    AddStats(record.Stats->PumoList, "PumoList", save, keys);
    AddStats(record.Stats->ZiziList, "ZiziList", save, keys);
  }
}

/// A skill is raised one level at a time, each priced by its row, so it reaches as far as its levels follow each other
/// from 1; they stop at the row of the last, or, without one, at the skill.
Ladder LevelsOf(const qvDataSkill& skill, int key) {
  int reach = 0;
  const Core::RefCount* last = &skill;
  while (const qvDataSkillLevel* next = skill.FindLevel(reach + 1)) {
    last = next;
    ++reach;
  }
  return {.table = qvDataSkillLevelList::ms_Rtti,
          .row = *last,
          .field = reach > 0 ? "Level" : "",
          .unit = "level",
          .whose = "of the skill " + std::to_string(key),
          .reach = reach};
}

/// A bought step needs its spell and its price.
Ladder StepsOf(const qvDataStat& row, int key) {
  const bool spellsEndFirst = row.SpellStep.Size() <= row.CostStep.Size();
  return {.table = qvDataStatList::ms_Rtti,
          .row = row,
          .field = spellsEndFirst ? "SpellStep" : "CostStep",
          .unit = "step",
          .whose = "in the row " + std::to_string(key),
          .reach = std::min(row.SpellStep.Size(), row.CostStep.Size())};
}

/// The row's own check holds its targets and rewards to MaxLevel.
Ladder StepsOf(const qvDataAchievement& row, int key) {
  return {.table = qvDataAchievementList::ms_Rtti,
          .row = row,
          .field = "MaxLevel",
          .unit = "step",
          .whose = "in the row " + std::to_string(key),
          .reach = row.MaxLevel};
}

void AddStatSteps(const ContentView& content, const qvInfoStatList::Tracks& tracks, const std::string& list,
                  const std::string& save, HeldSteps& steps) {
  for (const auto& [type, stat] : tracks) {
    if (const qvDataStat* row = content.FindRow<qvDataStatList>(stat->DataIndex)) {
      steps.Add(StepsOf(*row, stat->DataIndex), stat->CurStep, save, Numbered("Stats." + list, type) + ".CurStep");
    }
  }
}

void AddSteps(const ContentView& content, const qvInfoUser& record, const std::string& save, HeldSteps& steps) {
  if (record.Achievements) {
    for (const auto& [kind, achievement] : record.Achievements->AchievementList) {
      const int key = achievement->DataIndex;
      if (const qvDataAchievement* row = content.FindRow<qvDataAchievementList>(key)) {
        steps.Add(StepsOf(*row, key), achievement->CurLevel + 1, save,
                  Numbered("Achievements.AchievementList", static_cast<int>(kind)) + ".CurLevel");
      }
    }
  }
  if (record.SkillSlots) {
    for (const auto& [slot, progress] : record.SkillSlots->SkillSlotList) {
      const int key = progress->SkillDataIndex;
      if (const qvDataSkill* skill = content.FindRow<qvDataSkillList>(key)) {
        steps.Add(LevelsOf(*skill, key), progress->SkillLevel, save,
                  Numbered("SkillSlots.SkillSlotList", slot) + ".SkillLevel");
      }
    }
  }
  if (record.Stats) {
    AddStatSteps(content, record.Stats->PumoList, "PumoList", save, steps);
    AddStatSteps(content, record.Stats->ZiziList, "ZiziList", save, steps);
  }
}

/// What a save holds by the place of a row rather than by its key: an achievement's kind is the place of its row, and
/// the stars that the player has collected are the first rows of the star table.
void CheckPlaces(const ContentView& content, const qvInfoUser& record, const std::string& save) {
  if (!record.Achievements) return;
  const qvDataAchievementList& achievements = content.Table<qvDataAchievementList>();
  for (const auto& [kind, achievement] : record.Achievements->AchievementList) {
    const int place = static_cast<int>(kind);
    const qvDataAchievement* row = achievements.Find(achievement->DataIndex);
    if (!row || achievements.RowAt(place) == row) continue;
    content.At(*row).Require(false, "the row " + std::to_string(achievement->DataIndex) + " must stay at place " +
                                        std::to_string(place) + " of the table, which a player's save holds as its " +
                                        "kind: " + save + " (" + Numbered("Achievements.AchievementList", place) + ")");
  }
  const qvDataStarList& stars = content.Table<qvDataStarList>();
  content.At(stars).Require(record.LastCollectStarIndex <= stars.Size(),
                            "has " + std::to_string(stars.Size()) + " rows, but a player's save has collected " +
                                std::to_string(record.LastCollectStarIndex) + ": " + save + " (LastCollectStarIndex)");
}

/// A save as the game reads it at a login, or a cloud copy as the options restore it; null when the game refuses it.
SmartPtr<qvInfoUser> ReadSave(const fs::path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return nullptr;
  SmartPtr<qvInfoUser> record = qvInfoUser::Create();
  const bool isRead = file.extension() == ".json" ? UtilManager::ReadJsonFromString(Util::String(*bytes), record.Get())
                                                  : UtilManager::ReadBinFromBytes(*bytes, record.Get());
  return isRead ? record : nullptr;
}

}  // namespace

void CheckSaves(const ContentView& content, const fs::path& saves) {
  HeldKeys keys(content);
  HeldSteps steps(content);
  for (const auto& [folder, suffix] : {std::pair{"save", ".svr"}, std::pair{"cloud", ".json"}}) {
    for (const fs::path& file : ListFiles(saves / folder, suffix)) {
      const SmartPtr<qvInfoUser> record = ReadSave(file);
      if (!record) {
        content.Mistakes().Error({file}, "the game cannot read this save");
        continue;
      }
      AddKeys(*record, file.string(), keys);
      AddSteps(content, *record, file.string(), steps);
      CheckPlaces(content, *record, file.string());
    }
  }
  keys.Report();
  steps.Report();
}

}  // namespace Pack
