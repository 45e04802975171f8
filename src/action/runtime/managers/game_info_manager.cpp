/*
 * Adds hits up into a combo, announces it while it grows and files it by length when it ends. Each
 * AddCombo restarts the wait that OnFrame measures in game time.
 */
#include "action/runtime/managers/game_info_manager.h"

#include <algorithm>

#include "action/messages/hud_messages.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/world/action_world.h"

namespace {

constexpr float kComboTimeOut = 1.5f;

// The fewest hits of each.
constexpr int kShownCombo = 3;
constexpr int kMediumCombo = 6;
constexpr int kLongCombo = 8;

void ShowCombo(int hits) {
  ActionGame::UIShowCombo notice;
  notice.show = hits > 0;
  notice.combo = hits;
  UtilManager::SendSceneMessage(notice);
}

}  // namespace

PUMO_REGISTER(GameInfoManager);

void GameInfoManager::OnStart() {
  Super::OnStart();
  m_damageCount = 0;
  m_mediumCombos = 0;
  m_longCombos = 0;
}

void GameInfoManager::OnFrame() {
  // Without the zero check, an idle counter would send the hiding notice every frame.
  if (m_combo != 0 && ActionWorld::Time() - m_lastHitTime >= kComboTimeOut) EndCombo();
}

void GameInfoManager::AddCombo(int hits) {
  m_combo += hits;
  m_lastHitTime = ActionWorld::Time();
  m_maxCombo = std::max(m_maxCombo, m_combo);
  if (m_combo >= kShownCombo) ShowCombo(m_combo);
}

void GameInfoManager::EndCombo() {
  // The longer class is tested first, as 9 hits would pass both tests. A combo of 5 enters neither
  // tally.
  if (m_combo >= kLongCombo) {
    ++m_longCombos;
  } else if (m_combo >= kMediumCombo) {
    ++m_mediumCombos;
  }
  m_combo = 0;
  ShowCombo(0);
}
