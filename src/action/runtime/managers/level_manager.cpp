/*
 * Resets the stage's state at its start and tears it down at its end, passing both events on to
 * the director if there is one.
 */
#include "action/runtime/managers/level_manager.h"

#include <algorithm>

PUMO_REGISTER(LevelManager);

void LevelManager::OnStart() {
  Super::OnStart();
  m_running = false;
  m_playerId = kNoObjectId;
  m_companionId = kNoObjectId;
  m_bossId = kNoObjectId;
  if (m_roleDirector) m_roleDirector->OnStart();
}

void LevelManager::OnEnd() {
  DestroyLevelObject();
  if (m_roleDirector) m_roleDirector->OnEnd();
  Super::OnEnd();
}

// With 50 of 60 seconds left, adding 20 gives 60.
void LevelManager::AddPlayTime(float seconds) { m_remainingTime = std::min(m_remainingTime + seconds, m_timeLimit); }
