#include "drive/way_out.h"

#include <algorithm>

#include "drive/fighter.h"
#include "drive/screen_steps.h"
#include "platform/ui/button.h"
#include "qv_code/engine_game_application.h"
#include "qv_code/qv_game/data/scene_names.h"

namespace Drive {
namespace {

/// In the order in which they are tried.
constexpr std::string_view kWaysOut[] = {"onNo", "onOk", "onClose", "onMainMenu", "onBack", "OnBack", "onPause"};
/// What has to be answered before there is one: results, the options and the treasure boxes.
constexpr std::string_view kWaysOn[] = {"onNext", "onYes", "onSelect"};
/// No player gets into these, and they are left by closing the game.
constexpr std::string_view kDeveloperScenes = "qvSceneTest";
/// More than the longest story and all the screens behind it need.
constexpr int kMostSteps = 200;

bool TapAnyOf(GameRun& run, std::span<const std::string_view> selectors) {
  const auto buttons = ListButtons(run);
  for (const std::string_view selector : selectors) {
    for (const auto& button : buttons) {
      if (button->getSelectorName() == selector && TryToHold(run, *button)) return Release(run, *button);
    }
  }
  return false;
}

bool IsMainMenuFree(GameRun& run) {
  const Engine::Button* play = Engine::findButton(*run.GetStage(), "onSceneWorld");
  if (!play || !TryToHold(run, *play)) return false;
  run.GetHost().touchCancel();
  return true;
}

}  // namespace

bool IsWayOut(std::string_view selector) { return std::ranges::find(kWaysOut, selector) != std::end(kWaysOut); }

bool FindWayToMainMenu(GameRun& run) {
  for (int step = 0; step < kMostSteps && run.Wait(kSettleSeconds); ++step) {
    if (run.HasEnded() || run.GetSettledScene().starts_with(kDeveloperScenes)) run.Restart();
    const std::string scene = run.GetSettledScene();
    if (scene.empty()) continue;
    if (scene == SceneName::kMain && IsMainMenuFree(run)) return true;

    if (scene == SceneName::kTutorial) {
      if (!Fighter(run, *FightStyle::Find("expert")).Play(Fighter::kLongestFightSeconds)) break;
    } else if (!TapAnyOf(run, kWaysOut) && !TapAnyOf(run, kWaysOn)) {
      run.Tap(Engine::kDesignSize.center());
    }
  }
  return run.Fail("there is no way out of " + EngineGameApplication::Instance()->GetScene().Str());
}

}  // namespace Drive
