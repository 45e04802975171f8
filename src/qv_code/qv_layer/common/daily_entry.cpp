/*
 * Checks, charges and saves one entry before a stage is played.
 */
#include "qv_code/qv_layer/common/daily_entry.h"

#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

bool TrySpendDailyEntry(int stageKey) {
  qvInfoUser& player = PlayerRecord();
  if (player.InfStamina < 1) {
    qvUtilManager::ShowCommonPopup(Popup::NoChallengeEntries);
    return false;
  }
  // Nothing is written before the check above, so a refusal leaves the record and the selected
  // stage alone.
  --player.InfStamina;
  Account().SyncAssets();
  player.SelectStageId = stageKey;
  return true;
}
