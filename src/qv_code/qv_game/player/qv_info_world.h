#pragma once

#include <array>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/player/qv_info_object.h"

/// The player's best runs in one world.
class qvInfoWorldUnit : public Core::RefCount {
  PUMO_CLASS(qvInfoWorldUnit, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// False too for a number that is no stage of a world.
  bool IsCleared(int stage) const { return stage >= 0 && stage < kStagesPerWorld && ClearTime[stage] != 0; }

  bool IsOpen = false;
  std::array<int, kStagesPerWorld> ClearTime{};  ///< Whole seconds; 0 means never cleared.
  std::array<int, kStagesPerWorld> StarCount{};  ///< Of that run.
};

enum class ChallengeState : int { Cleared = 0, Open = 1, Locked = 2 };

/// How far the player has come in the worlds and the challenges.
class qvInfoWorld : public qvInfoObject {
  PUMO_CLASS(qvInfoWorld, qvInfoObject);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// Null for a number that is no world.
  qvInfoWorldUnit* Find(int world) const { return FindRecord(WorldList, world); }
  int GetTotalStars() const;

  Util::Map<int, SmartPtr<qvInfoWorldUnit>> WorldList;
  Util::Array<ChallengeState> ChallengeList;  ///< In the key order of the defence table.
};
