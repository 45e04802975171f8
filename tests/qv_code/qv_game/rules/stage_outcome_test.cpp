/*
 * Checks what happens around the end of a stage: which treasure is drawn, which time and stars are
 * kept, when the next world opens and which scene follows a cut scene. The rules take the player,
 * the stage and the item sets as arguments, so the fixture builds these by hand and launches no
 * game. Recording a clear also depends on the stage selected in the player, which the fixture sets
 * to world 1, stage 4.
 */
#include "qv_code/qv_game/rules/stage_outcome.h"

#include <gtest/gtest.h>

#include "action/support/scripted_draws.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/player/qv_info_result.h"
#include "qv_code/qv_game/player/qv_info_user.h"

namespace {

class StageOutcomeTest : public testing::Test {
 protected:
  StageOutcomeTest() {
    player.Worlds = qvInfoWorld::Create();
    for (int world = 0; world < kWorldCount; ++world) player.Worlds->WorldList.Add(world, qvInfoWorldUnit::Create());
    player.SelectWorldIndex = 1;
    player.SelectStageIndex = 4;
  }

  // Adds a row that a stage's RewardGroups can name by its key.
  void AddSet(int key, Util::Array<int> items) {
    const auto set = qvDataItemSet::Create();
    set->itemKeys = std::move(items);
    sets.Rows.Add(key, set);
  }

  /// The selected stage's time and stars after a clear of `stageKey`.
  std::pair<int, int> Clear(float seconds, int stars, int stageKey = WorldStageKey(1, 4)) {
    qvInfoResult result;
    result.ClearSec = seconds;
    result.Stars = stars;
    StageOutcome::RecordClear(player, stageKey, result);
    return {World(1).ClearTime[4], World(1).StarCount[4]};
  }

  qvInfoWorldUnit& World(int index) { return *player.Worlds->Find(index); }

  qvInfoUser player;
  qvDataStage stage;
  qvDataItemSetList sets;
};

TEST_F(StageOutcomeTest, TheWeightsChooseTheTreasuresGrade) {
  // The weights share out the draws 1 to 100: up to 70 the first group, 71 to 95 the second, 96 to
  // 100 the third. The tested draws lie on both sides of each border.
  stage.RewardWeights = {70, 25, 5};
  stage.RewardGroups = {{1}, {2}, {3}};
  for (const int set : {1, 2, 3}) AddSet(set, {100 * set});

  for (const auto& [draw, item] : {std::pair{1, 100}, {70, 100}, {71, 200}, {95, 200}, {96, 300}, {100, 300}}) {
    const Testing::ScriptedDraws dice({draw});
    EXPECT_EQ(StageOutcome::DrawTreasure(stage, sets), item) << draw;
  }
  // Weights that add up to 0 leave nothing to draw by, and the first group is used.
  stage.RewardWeights = {0, 0, 0};
  EXPECT_EQ(StageOutcome::DrawTreasure(stage, sets), 100);
}

TEST_F(StageOutcomeTest, GapsInTheTablesLeaveTheBoxEmpty) {
  AddSet(1, {});
  stage.RewardWeights = {1};
  using Groups = Util::Array<Util::Array<int>>;
  // In turn: no group at all, a group without sets, a set without items, and a set that has no
  // row.
  for (const Groups& groups :
       {Groups(), Groups{Util::Array<int>()}, Groups{Util::Array<int>{1}}, Groups{Util::Array<int>{7}}}) {
    stage.RewardGroups = groups;
    EXPECT_EQ(StageOutcome::DrawTreasure(stage, sets), kNoKey);
  }
}

TEST_F(StageOutcomeTest, OnlyAFirstOrFasterClearIsKept) {
  EXPECT_EQ(Clear(50.9f, 2), std::pair(50, 2));
  // Times are kept in whole seconds, so 50.1 is no faster than the stored 50. Its third star is
  // dropped too, since time and stars are replaced together.
  EXPECT_EQ(Clear(50.1f, 3), std::pair(50, 2));
  EXPECT_EQ(Clear(30, 3), std::pair(30, 3));
}

// Cut to whole seconds, 0.4 would be 0, which is also what a stage without a clear holds. It is
// raised to 1.
TEST_F(StageOutcomeTest, AClearWithinASecondStillCounts) { EXPECT_EQ(Clear(0.4f, 3), std::pair(1, 3)); }

TEST_F(StageOutcomeTest, TheFinalStageLeavesTheSelectedStagesRecordAlone) {
  EXPECT_EQ(Clear(20, 3, kFinalStage), std::pair(0, 0));
}

TEST_F(StageOutcomeTest, AWorldOpensOnceWhenTheOneBeforeIsAllStarred) {
  World(1).StarCount.fill(1);
  // A single stage without a star keeps the next world shut.
  World(1).StarCount[6] = 0;
  EXPECT_FALSE(StageOutcome::OpenNextWorld(*player.Worlds, 1));
  EXPECT_FALSE(World(2).IsOpen);

  World(1).StarCount[6] = 1;
  EXPECT_TRUE(StageOutcome::OpenNextWorld(*player.Worlds, 1));
  EXPECT_TRUE(World(2).IsOpen);
  // World 2 is open by now, so there is nothing new to report. Nothing opens after world 9 either.
  EXPECT_FALSE(StageOutcome::OpenNextWorld(*player.Worlds, 1));
  EXPECT_FALSE(StageOutcome::OpenNextWorld(*player.Worlds, 9));
}

TEST_F(StageOutcomeTest, OnlyTheFinaleAndTheEndingArePlayedAgain) {
  const auto after = [](int cutScene) {
    // The list holds the cut scenes already seen. Scene 3 is among them and is skipped, 6 is new
    // and leads to the scene passed in, while 12 and 13 play again and lead to scenes of their
    // own.
    return StageOutcome::SceneAfterCutScene(cutScene, {3, 12, 13}, SceneName::kWorld);
  };
  EXPECT_STREQ(after(kNoKey), nullptr);
  EXPECT_STREQ(after(3), nullptr);
  EXPECT_STREQ(after(6), SceneName::kWorld);
  EXPECT_STREQ(after(12), SceneName::kInGame);
  EXPECT_STREQ(after(13), SceneName::kMain);
}

}  // namespace
