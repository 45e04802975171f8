/*
 * Holds the start scene of the config table to two rules: it must occur in the table's own
 * SceneList, and it must be the login scene. Either breach is placed at StartSceneName.
 */
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "pack/checks/declared_check.h"
#include "qv_code/qv_game/data/scene_names.h"

namespace Pack {
namespace {

const DeclaredCheck kSignedInFirst{
    "the player signed in first",
    "StartSceneName names the login scene, whose splash states sign the player in before any other screen opens; "
    "another start scene opens without the player's record"};

void CheckConfig(const ContentView& content) {
  const qvDataConfig& config = content.Table<qvDataConfig>();
  const Spot start = content.At(config, "StartSceneName");
  // The login scene has to pass this as well: being the right scene does not excuse it from the
  // list.
  start.Require(config.SceneList.Contains(config.StartSceneName), "is not in SceneList");
  start.Require(config.StartSceneName == SceneName::kLogin,
                std::string("must be the login scene, ") + SceneName::kLogin +
                    ": its splash states sign the player in, and another scene opens without the player's record");
}

}  // namespace

void CheckStartUp(const ContentView& content) { CheckConfig(content); }

}  // namespace Pack
