/*
 * Finds a target on the stage, puts a finger on its middle and lifts it again, all through the
 * GameRun, which keeps the reason of a failure. TapButton waits until no scene is changing and the
 * button is there, makes sure by TryToHold that the button itself took the touch, and ends with
 * Release. The longer steps chain the shorter ones with &&, so the first that fails stops the
 * rest.
 */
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
  // The scene is tested first because a find may follow the stage pointer, which is null before
  // the first frame and after the end. If the time runs out, found is still null, so the result of
  // WaitUntil is not needed.
  run.WaitUntil([&] { return !run.GetSettledScene().empty() && (found = find()); }, kButtonPatienceSeconds);
  return found;
}

Engine::Vec2 MiddleOf(const Engine::Node& node) { return node.getWorldBoundingBox().center(); }

void CollectButtons(Engine::Node& node, std::vector<Engine::RefPtr<Engine::Button>>& buttons) {
  // A hidden node hides its children with it, so the whole branch is left out.
  if (!node.isVisible()) return;
  if (auto* button = dynamic_cast<Engine::Button*>(&node)) {
    const Engine::Vec2 middle = MiddleOf(*button);
    if (Engine::Rect(Engine::kDesignSize).contains(middle) && button->acceptsTouchAt(middle))
      buttons.emplace_back(button);
  }
  for (Engine::Node* child : node.getChildren()) CollectButtons(*child, buttons);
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

std::vector<Engine::RefPtr<Engine::Button>> ListButtons(const GameRun& run) {
  std::vector<Engine::RefPtr<Engine::Button>> buttons;
  if (Engine::Node* stage = run.GetStage()) CollectButtons(*stage, buttons);
  return buttons;
}

bool TryToHold(GameRun& run, const Engine::Button& button, int finger) {
  run.GetHost().touchDown(MiddleOf(button), finger);
  if (button.isHeld()) return true;
  // The touch is cancelled and not lifted, since a lift could press whatever took it.
  run.GetHost().touchCancel(finger);
  return false;
}

bool Release(GameRun& run, const Engine::Button& button, int finger) {
  // This step lets the game live a frame with the button held; the one after the lift lets it take
  // effect.
  run.Step();
  // The finger stays on a button that is still sliding in.
  run.GetHost().touchUp(MiddleOf(button), finger);
  return run.Step();
}

bool TapButton(GameRun& run, const std::string& selector, std::optional<int> tag) {
  const Engine::RefPtr button = AwaitOnStage(run, [&] { return Engine::findButton(*run.GetStage(), selector, tag); });
  if (!button) return run.Fail("no button " + selector + " is on the screen and enabled");
  if (!TryToHold(run, *button)) return run.Fail("something in front of " + selector + " took the touch");
  return Release(run, *button);
}

bool TapNode(GameRun& run, std::string_view path) {
  const std::optional<Engine::Vec2> middle = FindMiddleOfNode(run, path);
  // Without a middle the run has already failed, with the reason from FindMiddleOfNode.
  return middle && run.Tap(*middle);
}

std::optional<Engine::Vec2> FindMiddleOfNode(GameRun& run, std::string_view path) {
  const Engine::Node* node = AwaitOnStage(run, [&] { return FindVisibleNode(run.GetStage(), path); });
  if (node) return MiddleOf(*node);
  run.Fail("no node " + std::string(path) + " is visible");
  return std::nullopt;
}

bool TapAndSettle(GameRun& run, const std::string& selector, std::optional<int> tag) {
  return TapButton(run, selector, tag) && run.Wait(kSettleSeconds);
}

bool TapInto(GameRun& run, const std::string& selector, const std::string& scene, std::optional<int> tag) {
  return TapButton(run, selector, tag) && AwaitScene(run, scene) && run.Wait(kSettleSeconds);
}

}  // namespace Drive
