#include "drive/screen_steps.h"

#include "drive/values.h"
#include "platform/ui/button.h"
#include "qv_code/engine_game_application.h"

namespace Drive {
namespace {

constexpr double kButtonPatienceSeconds = 5;

/// What `find` gives, once no scene is changing and it gives something.
template <class Find>
auto* AwaitOnStage(GameRun& run, Find find) {
  decltype(find()) found = nullptr;
  run.WaitUntil([&] { return !run.GetSettledScene().empty() && (found = find()); }, kButtonPatienceSeconds);
  return found;
}

}  // namespace

bool AwaitScene(GameRun& run, const std::string& scene, double seconds) {
  return run.WaitUntil([&] { return run.GetSettledScene() == scene; }, seconds) ||
         run.Fail(scene + " did not come; the scene is " +
                  (run.HasEnded() ? "none" : EngineGameApplication::Instance()->GetScene().Str()));
}

bool HasButton(const GameRun& run, std::string_view selector, std::optional<int> tag) {
  return run.GetStage() && Engine::findButton(*run.GetStage(), selector, tag);
}

bool TapButton(GameRun& run, const std::string& selector, std::optional<int> tag) {
  const Engine::RefPtr button = AwaitOnStage(run, [&] { return Engine::findButton(*run.GetStage(), selector, tag); });
  if (!button) return run.Fail("no button " + selector + " is on the screen and enabled");
  run.GetHost().touchDown(button->getWorldBoundingBox().center());
  const bool isReached = button->isHeld();
  run.Step();
  // The finger stays on a button that is still sliding in.
  run.GetHost().touchUp(button->getWorldBoundingBox().center());
  return isReached ? run.Step() : run.Fail("something in front of " + selector + " took the touch");
}

bool TapNode(GameRun& run, std::string_view path) {
  const Engine::Node* node = AwaitOnStage(run, [&] { return FindVisibleNode(run.GetStage(), path); });
  return node ? run.Tap(node->getWorldBoundingBox().center()) : run.Fail("no such node is visible");
}

bool TapAndSettle(GameRun& run, const std::string& selector, std::optional<int> tag) {
  return TapButton(run, selector, tag) && run.Wait(kSettleSeconds);
}

bool TapInto(GameRun& run, const std::string& selector, const std::string& scene, std::optional<int> tag) {
  return TapButton(run, selector, tag) && AwaitScene(run, scene) && run.Wait(kSettleSeconds);
}

}  // namespace Drive
