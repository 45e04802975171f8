#pragma once

#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/training.h"
#include "qv_code/qv_layer/common/screen.h"

/// Shows the player what came of a purchase: the new balance, or that he is short of bones. True when it was made.
inline bool ReportTraining(Training result) {
  if (result == Training::NotEnoughBones) qvUtilManager::ShowCommonPopup(Popup::NotEnoughBones);
  if (result == Training::Done) Screen::RefreshAssets();
  return result == Training::Done;
}
