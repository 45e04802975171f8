#include <algorithm>
#include <map>
#include <set>

#include "framework/core/factory.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/inspected_layout.h"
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

/// For each file of the scenes' layers, what it names on its owner, a scene's layer, that the layer does not declare.
/// The tutorial shows the stage's files and leaves their pause unanswered, so a name is a mistake only when no scene
/// that shows the file declares it.
class OwnersNames {
 public:
  void Note(const std::string& file, const InspectedLayout& layout, qvSceneLayerBase& owner) {
    Names& names = m_files[file];
    ++names.owners;
    std::set<std::string> noted;
    for (const Engine::Bindings::Problem& problem : owner.bindings().problems()) {
      // The layer serves several files, so what it declares and one of them lacks is no mistake. A file included
      // many times names it many times, but for one owner.
      if (!problem.attribute.empty() && noted.insert(problem.text).second)
        names.undeclared[problem.text].push_back(layout.AtProblem(problem, "owner." + problem.name));
    }
  }

  void Report() const {
    for (const auto& [file, names] : m_files) {
      for (const auto& [text, spots] : names.undeclared) {
        if (static_cast<int>(spots.size()) == names.owners)
          spots.front().Require(false, text + " by the layer of any scene that shows the file");
      }
    }
  }

 private:
  struct Names {
    int owners = 0;
    std::map<std::string, std::vector<Spot>> undeclared;
  };
  std::map<std::string, Names> m_files;
};

/// The game reads each file of a scene's own layers owned by the scene's layer. A file that is missing, or of a root
/// that is no layer, is reported with every file that the code opens.
void CheckLayoutsOf(const ContentView& content, const Core::Rtti& record, OwnersNames& ownersNames) {
  const SmartPtr<qvSceneBase> scene = Core::Factory::Instance()->CreateAs<qvSceneBase>(record.GetName());
  if (!scene) return;
  for (const LayoutFile* layout : scene->GetLayouts()) {
    const std::string packaged = PackagedLayoutPath(layout->Path());
    if (!content.HasFile(packaged)) continue;
    std::filesystem::path file = std::filesystem::path(packaged).lexically_relative(kPictureSearchPaths[0]);
    const Engine::RefPtr<qvSceneLayerBase> owner = scene->NewSceneLayer();
    const std::optional<InspectedLayout> inspected = InspectedLayout::Load(content, file.replace_extension(), owner);
    if (inspected) ownersNames.Note(packaged, *inspected, *owner);
  }
}

}  // namespace

void CheckScenes(const ContentView& content) {
  const qvDataConfig& config = content.Table<qvDataConfig>();
  const Spot list = content.At(config, "SceneList");
  const LayoutStage stage(content);
  OwnersNames ownersNames;
  for (const Core::Rtti* scene : SceneClasses()) {
    // The game makes only the scenes of the list, and a change to any other fails when it is asked for.
    list.Require(config.SceneList.Contains(scene->GetName()), "lacks the scene class " + scene->GetName().Str());
    CheckLayoutsOf(content, *scene, ownersNames);
    Engine::drainAutoreleasePool();
  }
  ownersNames.Report();
}

}  // namespace Pack
