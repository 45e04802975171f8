/*
 * Puts the game into a scene or stage by changing its state directly instead of tapping. Each way
 * prepares what is needed first, then switches, then waits for the scene to arrive.
 */
#include "drive/short_cuts.h"

#include "drive/screen_steps.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/data/scene_names.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_layer/common/screen.h"

namespace Drive {
namespace {

EngineGameApplication& Application() { return *EngineGameApplication::Instance(); }

void SelectStage(int key) {
  qvInfoUser& record = PlayerRecord();
  record.SelectStageId = key;
  // Were there 10 stages to a world, index 23 would be stage 3 of world 2, both counted from 0.
  for (int index = 0; index < kWorldCount * kStagesPerWorld; ++index) {
    const int world = index / kStagesPerWorld, stage = index % kStagesPerWorld;
    if (WorldStageKey(world, stage) != key) continue;
    record.SelectWorldIndex = world;
    record.SelectStageIndex = stage;
    // A stage of the worlds is named by its two indices, any other by its id alone.
    record.SelectStageId = kNoKey;
  }
}

}  // namespace

bool LogIn(GameRun& run) {
  UserConfig().ClearTutorial = true;
  UserConfig().SaveUserConfig();
  Application().ChangeState(SceneName::kLogin, 0, true);
  return AwaitScene(run, SceneName::kMain);
}

bool GoToScene(GameRun& run, const std::string& scene) {
  if (!Application().GetSceneClass(scene)) return run.Fail("there is no scene " + scene);
  Application().ChangeState(scene, 0, true);
  return AwaitScene(run, scene);
}

bool EnterStage(GameRun& run, int key) {
  if (key == kTutorialStage) return GoToScene(run, SceneName::kTutorial);
  // From one stage to another the scene's name stays the same, so the main menu is put in between.
  if (Application().GetScene() == SceneName::kInGame && !GoToScene(run, SceneName::kMain)) return false;
  SelectStage(key);
  Screen::LoadAndChangeTo(SceneName::kInGame);
  return AwaitScene(run, SceneName::kInGame);
}

}  // namespace Drive
