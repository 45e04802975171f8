/*
 * Takes one second off the potion countdown of the player record whenever the summed frame times
 * pass one second, provided that the game info manager exists.
 */
#include "qv_code/qv_game/managers/qv_time_server.h"

#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

namespace {

void CountDownToPotion(qvInfoUser& user) {
  // Zero or less means that no countdown is running, and nothing here starts one.
  if (user.PotionRemainSec <= 0) return;
  if (--user.PotionRemainSec == 0) {
    user.PotionRemainSec = kPotionRechargeSeconds;
    user.PotionChargeStartTime = static_cast<int>(qvTimeServer::GetCurTimeSec());
    user.AddPotion(1, true);
  }
  user.PotionTimeText = qvUtilManager::TimeToString(user.PotionRemainSec);
}

}  // namespace

PUMO_REGISTER(qvTimeServer);

bool qvTimeServer::Open() {
  m_secondsSincePotionTick = 0;
  return Super::Open();
}

void qvTimeServer::OnFrame() {
  Super::OnFrame();
  m_secondsSincePotionTick += GetFrameTime();
  if (m_secondsSincePotionTick <= 1) return;
  // The excess is dropped, not carried over: frames of 0.4 s give a tick every 1.2 s, and one long
  // frame still counts as a single tick.
  m_secondsSincePotionTick = 0;
  if (qvGameInfoManager::Instance()) CountDownToPotion(PlayerRecord());
}
