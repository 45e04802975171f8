#pragma once

/// The steps that scripts and bots take on the screens. One that gives false has failed the run, with the reason.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/game_run.h"
#include "platform/engine/ref.h"

namespace Engine {
class Button;
}

namespace Drive {

/// How long a scene or a condition is waited for.
inline constexpr double kPatienceSeconds = 20;
/// Time for a popup to slide in or out.
inline constexpr double kSettleSeconds = 0.6;

bool AwaitScene(GameRun& run, const std::string& scene, double seconds = kPatienceSeconds);

/// Whether it is visible and enabled now. This alone never fails the run.
bool HasButton(const GameRun& run, std::string_view selector, std::optional<int> tag = {});

/// All that are visible, enabled and on the screen, covered or not.
std::vector<Engine::RefPtr<Engine::Button>> ListButtons(const GameRun& run);
/// Puts a finger on the button, for the caller to lift. If something in front takes the touch, it is called off and
/// the result is false, which does not fail the run.
bool TryToHold(GameRun& run, const Engine::Button& button, int finger = 0);
/// A frame later.
bool Release(GameRun& run, const Engine::Button& button, int finger = 0);

// These wait a little for their target to appear.
bool TapButton(GameRun& run, const std::string& selector, std::optional<int> tag = {});
bool TapNode(GameRun& run, std::string_view path);
/// The middle of the visible node at that path, as `FindVisibleNode` reads it.
std::optional<Engine::Vec2> FindMiddleOfNode(GameRun& run, std::string_view path);
/// And lets the screen come to rest.
bool TapAndSettle(GameRun& run, const std::string& selector, std::optional<int> tag = {});
/// For a button that leads to that scene.
bool TapInto(GameRun& run, const std::string& selector, const std::string& scene, std::optional<int> tag = {});

}  // namespace Drive
