/*
 * Plays one fixed stage without any steps around it: entering selects and opens the stage and
 * starts play at once, and leaving closes it before the base class exits.
 */
#include "qv_code/qv_scene/qv_scene_test_in_game.h"

#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_level_manager.h"

namespace {

constexpr int kTestStage = ChallengeStageKey(1);

}  // namespace

PUMO_REGISTER(qvSceneTestInGame);

void qvSceneTestInGame::OnEnter(const Util::String& from) {
  EnterScreen<qvSceneLayerInGameTest>(from);
  PlayerRecord().SelectStageId = kTestStage;
  if (!OpenStage()) return;
  Levels().StartStage();
  Levels().StagePlay();
}

void qvSceneTestInGame::OnExit(const Util::String& to) {
  CloseStage();
  Super::OnExit(to);
}
