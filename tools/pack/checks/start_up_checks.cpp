#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace Pack {
namespace {

void CheckConfig(const ContentView& content) {
  const qvDataConfig& config = content.Table<qvDataConfig>();
  const Spot scenes = content.At(config, "SceneList");
  content.At(config, "StartSceneName").Require(config.SceneList.Contains(config.StartSceneName), "is not in SceneList");
  for (const Util::String& scene : config.SceneList) scenes.RequireClass(scene, qvSceneBase::ms_Rtti);
}

}  // namespace

void CheckStartUp(const ContentView& content) { CheckConfig(content); }

}  // namespace Pack
