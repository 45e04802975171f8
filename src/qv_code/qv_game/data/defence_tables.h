#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// The timetable of a defence stage.
class qvDataDefenceStage : public Core::RefCount {
  PUMO_CLASS(qvDataDefenceStage, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  int play_wave = 0;       ///< How many waves come.
  int spawn_interval = 0;  ///< Seconds from one wave to the next.
  /// The spawn tags of the waves, with commas, used in turn. "?" is drawn from "L" and "R".
  Util::String spawn_pattern;
};

/// The timetables, by defence key.
class qvDataDefenceStageList : public KeyedTable<int, qvDataDefenceStage> {
  PUMO_CLASS(qvDataDefenceStageList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_defense_stage.xml";
  static void DefineProperties(Property::PropertyData& table);
};

/// How many of one character a defence stage sends, and over which waves. Waves count from 1.
class qvDataDefence : public Core::RefCount {
  PUMO_CLASS(qvDataDefence, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  static constexpr int kOpenEnded = -1;

  int SpawnCount = 0;
  int StartWave = kOpenEnded;  ///< `kOpenEnded`: every wave, whatever `EndWave` says.
  int EndWave = kOpenEnded;    ///< Included. `kOpenEnded`: up to the last wave.
};

/// The attackers of each defence stage, by defence key and then by character key. A defence key is also the number
/// of a challenge.
class qvDataDefenceList : public Core::RefCount {
  PUMO_CLASS(qvDataDefenceList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_defense.xml";
  static void DefineProperties(Property::PropertyData& table);

  using Attackers = Util::Map<int, SmartPtr<qvDataDefence>>;

  /// Null for a defence key without rows.
  const Attackers* Find(int defenceKey) const { return Rows.Find(defenceKey); }

  Util::Map<int, Attackers> Rows;
};
