/*
 * Answers from the player record what may be entered: screens by level, worlds by their flag,
 * stages by earlier clears.
 */
#include "qv_code/qv_game/rules/gates.h"

#include "qv_code/qv_game/managers/qv_game_info_manager.h"

namespace {

constexpr int kChallengeWorld = 1;

}  // namespace

bool HasReachedLevel(int level) { return PlayerRecord().UserLevel >= level; }

bool IsWorldOpen(int world) {
  const qvInfoWorldUnit* progress = PlayerRecord().Worlds->Find(world);
  return progress && progress->IsOpen;
}

int GetFurthestOpenWorld() {
  int world = kWorldCount - 1;
  while (world > 0 && !IsWorldOpen(world)) --world;
  return world;
}

bool AreChallengesOpen() { return IsWorldOpen(kChallengeWorld); }

bool IsStageOpen(int world, int stage) {
  const qvInfoWorldUnit* progress = PlayerRecord().Worlds->Find(world);
  if (!progress) return false;
  // Stage 0 has none before it and passes at once. Whether the world itself is open is a question
  // for IsWorldOpen.
  for (int earlier = 0; earlier < stage; ++earlier) {
    if (!progress->IsCleared(earlier)) return false;
  }
  return true;
}
