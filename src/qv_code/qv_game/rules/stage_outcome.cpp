/*
 * Works out what a finished stage leads to: a drawn item, a better record, an opened world and the
 * scene to show next. RecordClear has to come before OpenNextWorld, because the latter looks at
 * the star counts that the former stores. The other two functions only read their arguments.
 */
#include "qv_code/qv_game/rules/stage_outcome.h"

#include <algorithm>

#include "action/data/random_mt.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/player/qv_info_result.h"
#include "qv_code/qv_game/player/qv_info_user.h"

namespace StageOutcome {
namespace {

int DrawKey(const Util::Array<int>& keys) {
  return keys.IsEmpty() ? kNoKey : keys[RandomMT::RandomNumberRange(0, keys.Size() - 1)];
}

}  // namespace

int DrawTreasure(const qvDataStage& stage, const qvDataItemSetList& sets) {
  // The draw gives -1 when no weight is left; that counts as grade 0, the first group.
  const int grade = std::max(0, RandomMT::RandomNumberRangeWeight(stage.RewardWeights));
  if (grade >= stage.RewardGroups.Size()) return kNoKey;
  const qvDataItemSet* set = sets.Find(DrawKey(stage.RewardGroups[grade]));
  return set ? DrawKey(set->itemKeys) : kNoKey;
}

void RecordClear(qvInfoUser& player, int stageKey, const qvInfoResult& result) {
  const int stage = player.SelectStageIndex;
  qvInfoWorldUnit* world = player.Worlds->Find(player.SelectWorldIndex);
  if (!world || stage < 0 || stage >= kStagesPerWorld) return;
  // The key of the stage just played must agree with the player's selection, or its result would
  // land in another stage's record.
  if (stageKey != WorldStageKey(player.SelectWorldIndex, stage)) return;
  // Times are stored in whole seconds: 62.9 is kept as 62, so a later clear in 62.5 does not
  // replace it, while one in 61.9 does.
  if (world->IsCleared(stage) && static_cast<float>(world->ClearTime[stage]) <= result.ClearSec) return;

  // A time of 0 would read as never cleared.
  world->ClearTime[stage] = std::max(1, static_cast<int>(result.ClearSec));
  world->StarCount[stage] = result.Stars;
}

bool OpenNextWorld(qvInfoWorld& worlds, int world) {
  const qvInfoWorldUnit* played = worlds.Find(world);
  // For the last world the limit makes this the same world, so once that is open there is nothing
  // more to open.
  qvInfoWorldUnit* next = worlds.Find(std::min(world + 1, kWorldCount - 1));
  if (!played || !next || next->IsOpen) return false;
  next->IsOpen = std::all_of(played->StarCount.begin(), played->StarCount.end(), [](int stars) { return stars > 0; });
  return next->IsOpen;
}

// The finale and anything beyond it lead to fixed scenes, even when they have been seen before;
// the list of seen scenes matters only for earlier ones.
const char* SceneAfterCutScene(int cutScene, const Util::Array<int>& seenCutScenes, const char* usualScene) {
  if (cutScene > kFinaleCutScene) return SceneName::kMain;
  if (cutScene == kFinaleCutScene) return SceneName::kInGame;
  return cutScene == kNoKey || seenCutScenes.Contains(cutScene) ? nullptr : usualScene;
}

}  // namespace StageOutcome
