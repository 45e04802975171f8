/*
 * Sells skills, skill levels and stat steps for bones. Each purchase runs in the same order: find
 * the row for what comes next, take its price, change the player's record, then sync it. Looking
 * up first means that no bones are taken for something the tables lack, and syncing last means
 * that the change is included. The lookups chain from slot to offer to skill to level, and pass a
 * null on.
 */
#include "qv_code/qv_game/rules/training.h"

#include <algorithm>

#include "qv_code/qv_game/data/skill_tables.h"
#include "qv_code/qv_game/data/stat_table.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/currency.h"

int FindSkillTree(int slotKey) {
  // A slot belongs to the first tree whose list contains its key.
  for (int tree = 0; tree < kSkillTreeCount; ++tree) {
    if (std::ranges::count(qvInfoUser::SkillTreeList[tree], slotKey) > 0) return tree;
  }
  return kNoSkillTree;
}

const qvDataSkillSlot* GetSkillOffer(const qvInfoSkillSlot& slot) {
  return DesignTable<qvDataSkillSlotList>().Find(slot.SkillDataIndex);
}

const qvDataSkill* GetSkill(const qvInfoSkillSlot& slot) {
  const qvDataSkillSlot* offer = GetSkillOffer(slot);
  return offer ? DesignTable<qvDataSkillList>().Find(offer->SkillIndex) : nullptr;
}

const qvDataSkillLevel* GetNextSkillLevel(const qvInfoSkillSlot& slot) {
  const qvDataSkill* skill = GetSkill(slot);
  // The row holds what it takes to reach the next level: at level 2 it is the row for level 3.
  return skill && slot.SkillLevel < kMaxSkillLevel ? skill->FindLevel(slot.SkillLevel + 1) : nullptr;
}

Training LearnSkill(int slotKey) {
  qvInfoSkillSlot* slot = PlayerRecord().SkillSlots->Find(slotKey);
  // GetSkill finds a skill only through an offer, so passing this check also makes it certain that
  // the offer read for the price is not null.
  if (!slot || slot->IsBuy || !GetSkill(*slot)) return Training::NothingToBuy;
  if (!TryPay(AssetType::Bone, GetSkillOffer(*slot)->SkillPrice, "skill_up")) return Training::NotEnoughBones;

  slot->IsBuy = true;
  Account().SyncSkillSlots();
  return Training::Done;
}

Training RaiseSkill(int slotKey) {
  qvInfoSkillSlot* slot = PlayerRecord().SkillSlots->Find(slotKey);
  const qvDataSkillLevel* next = slot ? GetNextSkillLevel(*slot) : nullptr;
  // Covers an unknown slot, a skill at its highest level and a level without a row alike.
  if (!next) return Training::NothingToBuy;
  if (!TryPay(AssetType::Bone, next->Price)) return Training::NotEnoughBones;

  GameInfo().ProcessAchievement(AchievementType::SkillUpgrades, 1);
  ++slot->SkillLevel;
  Account().SyncSkillSlots();
  return Training::Done;
}

const qvDataStat* GetStatRow(const qvInfoStat& stat) { return DesignTable<qvDataStatList>().Find(stat.DataIndex); }

std::optional<StatStep> GetStatStep(const qvInfoStat& stat, int step) {
  const qvDataStat* row = GetStatRow(stat);
  // Step 1 is entry 0 of both lists.
  const int entry = step - 1;
  if (!row || step > qvDataStat::kStepCount) return {};
  // A step needs both a spell and a cost; with one of them lacking, it cannot be bought.
  if (!row->SpellStep.IsValidIndex(entry) || !row->CostStep.IsValidIndex(entry)) return {};
  return StatStep{row->SpellStep[entry], row->CostStep[entry]};
}

Training RaiseStat(qvInfoStat& stat) {
  const std::optional<StatStep> next = GetStatStep(stat, stat.CurStep + 1);
  if (!next) return Training::NothingToBuy;
  if (!TryPay(AssetType::Bone, next->price)) return Training::NotEnoughBones;

  stat.CurSpellIndex = next->spell;
  ++stat.CurStep;
  // Done once the new step and spell are in place and before the sync, so that the level is worked
  // out from the raised stat and goes along with it.
  PlayerRecord().CalcCurLevel();
  Account().SyncStats();
  return Training::Done;
}
