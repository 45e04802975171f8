#pragma once

#include <optional>

#include "qv_code/qv_game/data/achievement_type.h"
#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/player/qv_info_object.h"

class qvDataAchievement;

enum class AchievementProgress : int {
  Running = 0,
  RewardWaiting = 1,  ///< The current step's target is reached.
  Finished = 2,       ///< Every step's reward has been taken.
};

/// How far the player has come with one achievement.
class qvInfoAchievement : public Core::RefCount {
  PUMO_CLASS(qvInfoAchievement, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// Of the current step; none when the row has no such step.
  std::optional<int> GetTarget(const qvDataAchievement* row) const;
  /// From 0 to 1.
  float GetProgressRate(const qvDataAchievement* row) const;
  void GetProgressText(const qvDataAchievement* row, Util::String& out) const;

  int DataIndex = kNoKey;  ///< Its row's key.
  AchievementProgress ProgType = AchievementProgress::Running;
  int CurLevel = 0;      ///< The current step, from 0.
  int ProgressData = 0;  ///< Counted since the start, not since the last step.
};

/// The progress of every achievement.
class qvInfoAchievementList : public qvInfoObject {
  PUMO_CLASS(qvInfoAchievementList, qvInfoObject);

 public:
  static void DefineProperties(Property::PropertyData& table);

  qvInfoAchievement* Find(AchievementType type) const { return FindRecord(AchievementList, type); }
  /// Whether a reward waits.
  bool IsNew() const { return CountIn(AchievementProgress::RewardWaiting) > 0; }
  /// "finished/all".
  void GetCount(Util::String& out) const;

  Util::Map<AchievementType, SmartPtr<qvInfoAchievement>> AchievementList;

 private:
  int CountIn(AchievementProgress progress) const;
};
