#pragma once

#include <span>
#include <string>

#include "action/data/attack_info.h"
#include "action/data/data_spell.h"
#include "qv_code/qv_game/data/all_tables.h"

namespace Pack {

template <class... Tables>
struct TableList {};

/// The tables that are written by hand. Each names its file in `kFileName`.
using AllTables =
    TableList<tAttackInfoList, DataSpellList, qvDataAchievementList, qvDataCharacterList, qvDataConfig,
              qvDataCutSceneList, qvDataDefenceList, qvDataDefenceStageList, qvDataEffectList, qvDataFXList,
              qvDataItemList, qvDataItemSetList, qvDataLevelList, qvDataPlaySpellList, qvDataPopupList,
              qvDataProductList, qvDataProjectileList, qvDataRewardSlotList, qvDataSkillList, qvDataSkillLevelList,
              qvDataSkillPropertyList, qvDataSkillSlotList, qvDataSpawnList, qvDataStarList, qvDataStatList,
              qvDataStringTable, qvDataTutorialList, qvDataWorld>;

/// One of the files that the game reads its design data from.
struct TableKind {
  std::string name;
  const Core::Rtti* root;  ///< The class of the one object that the file holds.

  std::string SourcePath() const { return "tables/" + name + ".xml"; }
  std::string PackagedPath() const { return "data_ntp/data_" + name + ".bin"; }
};

/// `AllTables`, for use at run time.
std::span<const TableKind> AllTableKinds();

/// Every class whose fields the tables' sources give: each table, the classes of the records that it holds and of
/// those that they hold in turn, each with the classes derived from it and its parents, each once. `qvDataConfig` too.
std::span<const Core::Rtti* const> ClassesReadByTables();

/// Every class whose fields the sprite definitions give, found as `ClassesReadByTables` finds those of the tables: the
/// list of definitions, a definition, and the records that it holds.
std::span<const Core::Rtti* const> ClassesReadBySpriteDefinitions();

/// Every class whose fields a row of the skill property table may set by name: each class of skill state, and its
/// parents, each once.
std::span<const Core::Rtti* const> ClassesSetBySkillRows();

}  // namespace Pack
