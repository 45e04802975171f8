#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"

namespace Pack {
namespace {

void CheckConfig(const ContentView& content) {
  const qvDataConfig& config = content.Table<qvDataConfig>();
  content.At(config, "StartSceneName").Require(config.SceneList.Contains(config.StartSceneName), "is not in SceneList");
}

}  // namespace

void CheckStartUp(const ContentView& content) { CheckConfig(content); }

}  // namespace Pack
