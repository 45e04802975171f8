#include <vector>

#include "action/data/blueprint_type.h"
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"

namespace Pack {
namespace {

void CheckConfig(const ContentView& content) {
  const qvDataConfig& config = content.Table<qvDataConfig>();
  content.At(config, "StartSceneName").Require(config.SceneList.Contains(config.StartSceneName), "is not in SceneList");
}

void CheckBlueprint(const ContentView& content, const std::filesystem::path& file, const XmlNode& blueprint) {
  std::vector<std::string_view> components;
  for (const XmlNode& component : blueprint.children) {
    components.push_back(component.Get("type"));
    content.At({file, component.line}).RequireClass(components.back(), "Game::GameComponent");
  }
  const auto find = [&](std::string_view name) { return std::find(components.begin(), components.end(), name); };
  const auto has = [&](std::string_view name) { return find(name) != components.end(); };

  const Spot spot = content.At({file, blueprint.line});
  spot.Require(blueprint.Find("cppclass"), "a blueprint needs a cppclass");
  spot.Require(!has("CmpShadow") || find("CmpAnimation") < find("CmpShadow"),
               "CmpAnimation must come before CmpShadow");
  spot.Require(!has("CmpStateManager") || has("CmpStateMove"), "a state manager needs CmpStateMove");
  if (IsAnyOf<std::string_view>(blueprint.Get("type"), {BlueprintType::kHero, BlueprintType::kFighter})) {
    for (const char* needed : {"CmpStatus", "CmpStateManager", "CmpBox2DCollision"}) {
      spot.Require(has(needed), std::string("a fighter needs ") + needed);
    }
  }
  spot.Require(!IsAnyOf<std::string_view>(blueprint.Get("type"), {BlueprintType::kProjectile, BlueprintType::kItem}) ||
                   has("CmpBox2DCollision"),
               "it moves and lands only through CmpBox2DCollision");
}

void CheckBlueprints(const ContentView& content) {
  const std::filesystem::path file = content.ContentFolder() / "blueprints.xml";
  const std::optional<XmlNode> root = XmlNode::Load(file, content.Mistakes());
  if (!root) return;
  std::set<std::string_view> types;
  for (const XmlNode& blueprint : root->children) {
    content.At({file, blueprint.line}).Require(types.insert(blueprint.Get("type")).second, "the type is repeated");
    CheckBlueprint(content, file, blueprint);
  }
  for (const char* type : BlueprintType::kAll) {
    content.At({file, root->line}).Require(types.contains(type), "the game asks for the type " + Quoted(type));
  }
}

}  // namespace

void CheckStartUp(const ContentView& content) {
  CheckConfig(content);
  CheckBlueprints(content);
}

}  // namespace Pack
