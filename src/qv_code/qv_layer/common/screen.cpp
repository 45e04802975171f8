/*
 * Turns a button's wish into a scene change by the application, or into a message to the current
 * scene. Visit and GoBack work as a pair through ReturnScene, which is kept in the scene that is
 * visited, not in the one that is left.
 */
#include "qv_code/qv_layer/common/screen.h"

#include <utility>

#include "action/messages/menu_messages.h"
#include "framework/app/game_application.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace Screen {
namespace {

App::GameApplication& Application() { return *App::GameApplication::Instance(); }

}  // namespace

void ChangeTo(const Util::String& scene) { Application().ChangeState(scene); }

void LoadAndChangeTo(const Util::String& scene) { Application().ChangeStateWithLoading(scene); }

void Visit(const Util::String& scene) {
  const Util::String here = Application().GetScene();
  Game::SceneBase* target = Application().GetSceneClass(scene);
  // Visiting B from A and then C from B stores A in B and B in C, so going back retraces C, B, A.
  if (target && scene != here) target->ReturnScene = here;
  ChangeTo(scene);
}

void GoBack(const Util::String& fallback) {
  qvSceneBase* here = qvSceneBase::Current();
  // The exchange empties ReturnScene as it is read, so the next GoBack from this scene takes the
  // fallback unless a new visit has set it.
  ChangeTo(here && !here->ReturnScene.IsEmpty() ? std::exchange(here->ReturnScene, {}) : fallback);
}

Util::String GetPrevious() { return Application().GetPreviousScene(); }

void PlayCutScene(int firstPage, const Util::String& nextScene) {
  GameInfo().SetCutSCeneInfo(firstPage, nextScene);
  ChangeTo(SceneName::kCut);
}

qvCCBLayerBase* GetLayer(int id) {
  const qvSceneBase* scene = qvSceneBase::Current();
  // Also null while there is no current scene or it has no base layer, so callers have to check.
  return scene && scene->GetLayerBase() ? scene->GetLayerBase()->GetCCBLayer(id) : nullptr;
}

void OpenShop(int tab) {
  ActionGame::ShowLayer show;
  show.show = true;
  show.layerId = CONST_LAYER_SHOP;
  qvUtilManager::SendSceneMessage(show);

  ActionGame::NotifyShopType choice;
  choice.tab = tab;
  qvUtilManager::SendSceneMessage(choice);
}

void RefreshAssets() {
  ActionGame::UpdateAsset update;
  qvUtilManager::SendSceneMessage(update);
}

void RefreshLayer(int id) {
  ActionGame::UpdateLayer update;
  update.layerId = id;
  qvUtilManager::SendSceneMessage(update);
}

}  // namespace Screen
