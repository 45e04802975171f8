#pragma once

#include "action/runtime/managers/input_manager.h"

/// The one way by which buttons, keys and fingers reach the hero. It remembers which direction is held, reads swipes
/// out of free touches, and drops everything but the directions while the game is paused.
class qvInputManager : public InputManager {
  PUMO_CLASS(qvInputManager, InputManager);
  PUMO_SINGLETON(qvInputManager);

 public:
  void OnActivate() override;
  /// Lets the directions go: no screen but a stage would tell of their release.
  void OnEnd() override;
  /// Only a free touch needs its position.
  void ProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos = {}) override;

 private:
  void ProcessFreeTouch(ENUM_INPUT_TOUCH_TYPE touch, const Math::float3& pos);
  void ReadSwipe(const Math::float3& pos);
  void HoldOnly(InputId direction, const Math::float3& pos);
  void ReleaseDirections();
};

inline qvInputManager& Inputs() { return *qvInputManager::Instance(); }
