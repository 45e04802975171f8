/*
 * Writes the progress of a number of cleared stages straight into the player's record. Most gifts
 * grow in proportion to that number, and the account is saved before the items are put on.
 */
#include "drive/veteran.h"

#include <algorithm>
#include <vector>

#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_resource_manager.h"
#include "qv_code/qv_game/rules/equipment.h"

namespace Drive {
namespace {

constexpr int kWorldStageCount = kWorldCount * kStagesPerWorld;

// What a veteran has to show for each stage.
constexpr int kClearSeconds = 90;
constexpr int kBonesPerStage = 1000;
constexpr int kRubiesPerStage = 10;
constexpr int kStagesPerItem = 2;

// The count must not exceed the stages there are, since each world is used without a check.
void ClearStages(qvInfoWorld& worlds, int count) {
  for (int index = 0; index < count; ++index) {
    qvInfoWorldUnit& world = *worlds.Find(index / kStagesPerWorld);
    world.ClearTime[index % kStagesPerWorld] = kClearSeconds;
    // Runs in a cycle from 1 to the maximum: with 3 at most, 1, 2, 3, 1.
    world.StarCount[index % kStagesPerWorld] = 1 + index % kMaxStarsPerStage;
    // Clearing a world's last stage opens the next world; after the last world there is none to
    // open.
    if (qvInfoWorldUnit* next = worlds.Find((index + 1) / kStagesPerWorld)) next->IsOpen = true;
  }
}

/// Taken evenly from all of the table, so some of it is beyond the player's level.
void GiveEquipment(int count) {
  std::vector<int> keys;
  for (const auto& [key, item] : DesignTable<qvDataItemList>().Rows) {
    if (item->GetInvenItemType() != kNoEquipmentSlot) keys.push_back(key);
  }
  // With 100 keys and 4 items, places 0, 25, 50 and 75 are taken.
  for (int i = 0; i < count && !keys.empty(); ++i) GameInfo().AddItem(keys[i * keys.size() / count]);
}

}  // namespace

void MakeVeteran(int stagesCleared) {
  const int stages = std::clamp(stagesCleared, 0, kWorldStageCount);
  // Multiplied before dividing, or the whole-number division would give 0 for all but the full
  // count.
  const auto share = [stages](int whole) { return whole * stages / kWorldStageCount; };
  qvInfoUser& player = PlayerRecord();
  if (!player.IsComplete()) return;

  ClearStages(*player.Worlds, stages);
  if (const auto* levelLeft = DesignTable<qvDataLevelList>().Find(share(kMaxPlayerLevel - 1))) {
    player.Exp = levelLeft->TotalExp;
  }
  for (int piece = 0; piece < share(kPuzzlePieceCount); ++piece) GameInfo().AddPuzzle(piece);
  GameInfo().AddTotalBone(stages * kBonesPerStage);
  GameInfo().AddRuby(stages * kRubiesPerStage);
  GameInfo().AddToken(stages);
  GameInfo().AddGoldToken(stages);
  GiveEquipment(stages / kStagesPerItem);
  Account().SaveAllData();
  for (const auto& [uid, item] : player.Items->ItemList) WearItem(*item);
}

}  // namespace Drive
