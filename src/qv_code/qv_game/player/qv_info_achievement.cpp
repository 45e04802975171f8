/*
 * Works out the target, the progress rate and the progress text of an achievement from its record
 * and its table row, and counts the records in a given state. Both the rate and the text go
 * through GetTarget first, so without a target they come out as 0 and as an empty text.
 */
#include "qv_code/qv_game/player/qv_info_achievement.h"

#include <algorithm>

#include "framework/property/property_data.h"
#include "qv_code/qv_game/data/achievement_table.h"

PUMO_REGISTER_PERSISTENT(qvInfoAchievement);

void qvInfoAchievement::DefineProperties(Property::PropertyData& table) {
  table.Add("DataIndex", &qvInfoAchievement::DataIndex);
  table.Add("ProgType", &qvInfoAchievement::ProgType);
  table.Add("CurLevel", &qvInfoAchievement::CurLevel);
  table.Add("ProgressData", &qvInfoAchievement::ProgressData);
}

std::optional<int> qvInfoAchievement::GetTarget(const qvDataAchievement* row) const {
  // With three targets the valid steps are 0 to 2, so a record at step 3 has no target.
  if (!row || !row->targets.IsValidIndex(CurLevel)) return std::nullopt;
  // The accepted kinds are a range of the enum, so the order of its values matters here.
  if (row->CompleteType < AchievementType::Stars || row->CompleteType > AchievementType::LastAccepted)
    return std::nullopt;
  return row->targets[CurLevel];
}

float qvInfoAchievement::GetProgressRate(const qvDataAchievement* row) const {
  const int target = GetTarget(row).value_or(0);
  if (target <= 0) return 0;
  // A level achievement has no partial progress: the rate is 1 while its reward waits and 0
  // otherwise, whatever ProgressData holds.
  if (row->CompleteType == AchievementType::PlayerLevel) return ProgType == AchievementProgress::RewardWaiting ? 1 : 0;
  // ProgressData can exceed the target: 12 of 10 is held at 1, while the text below still reads
  // "12/10".
  return std::clamp(static_cast<float>(ProgressData) / static_cast<float>(target), 0.0f, 1.0f);
}

void qvInfoAchievement::GetProgressText(const qvDataAchievement* row, Util::String& out) const {
  const std::optional<int> target = GetTarget(row);
  if (!target) {
    out.Clear();
  } else if (row->CompleteType == AchievementType::PlayerLevel) {
    out.Format("LV. %d", *target);
  } else {
    out.Format("%d/%d", ProgressData, *target);
  }
}

PUMO_REGISTER_PERSISTENT(qvInfoAchievementList);

void qvInfoAchievementList::DefineProperties(Property::PropertyData& table) {
  table.Add("AchievementList", &qvInfoAchievementList::AchievementList);
}

void qvInfoAchievementList::GetCount(Util::String& out) const {
  out.Format("%d/%d", CountIn(AchievementProgress::Finished), AchievementList.Size());
}

int qvInfoAchievementList::CountIn(AchievementProgress progress) const {
  int count = 0;
  for (const auto& [type, achievement] : AchievementList) count += achievement->ProgType == progress;
  return count;
}
