#include <algorithm>

#include "framework/core/factory.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/inspected_layout.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"
#include "qv_code/qv_scene/qv_scene_base.h"

namespace Pack {
namespace {

/// The registered scene classes, by name: the game's screens. Their base is none of them.
std::vector<const Core::Rtti*> SceneClasses() {
  std::vector<const Core::Rtti*> scenes;
  for (const Core::Rtti* record : Core::Factory::Instance()->GetDerivedClassList(qvSceneBase::ms_Rtti.GetName())) {
    if (record != &qvSceneBase::ms_Rtti) scenes.push_back(record);
  }
  std::ranges::sort(scenes, std::less<>(), [](const Core::Rtti* record) { return record->GetName().Str(); });
  return scenes;
}

/// The game reads each file of a scene's own layers as one of its layers.
void CheckLayoutsOf(const ContentView& content, const Core::Rtti& record) {
  const std::string name = record.GetName().Str();
  const SmartPtr<qvSceneBase> scene = Core::Factory::Instance()->CreateAs<qvSceneBase>(record.GetName());
  if (!scene) return;
  for (const LayoutFile& layout : scene->GetLayouts()) {
    const std::string packaged = PackagedLayoutPath(layout.path);
    if (!content.At(CodePlace(layout.namedAt))
             .Require(content.HasFile(packaged),
                      name + " reads " + Quoted(layout.path) + ", which no layout of content/layouts makes")) {
      continue;
    }
    std::filesystem::path file = std::filesystem::path(packaged).lexically_relative(kPictureSearchPaths[0]);
    const std::optional<InspectedLayout> inspected = InspectedLayout::Load(content, file.replace_extension());
    if (!inspected) continue;
    inspected->At().Require(dynamic_cast<qvCCBLayerBase*>(&inspected->Root()),
                            name + " shows it as a layer, so its class must be one of the game's layers");
  }
}

}  // namespace

void CheckScenes(const ContentView& content) {
  const qvDataConfig& config = content.Table<qvDataConfig>();
  const Spot list = content.At(config, "SceneList");
  const LayoutStage stage(content);
  for (const Core::Rtti* scene : SceneClasses()) {
    // The game makes only the scenes of the list, and a change to any other fails when it is asked for.
    list.Require(config.SceneList.Contains(scene->GetName()), "lacks the scene class " + scene->GetName().Str());
    CheckLayoutsOf(content, *scene);
    Engine::drainAutoreleasePool();
  }
}

}  // namespace Pack
