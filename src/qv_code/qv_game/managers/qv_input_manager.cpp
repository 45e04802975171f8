/*
 * Turns touches into held directions and single swipe messages. Buttons go to the base class; a
 * free touch sets an anchor, and its movement is measured from there. Left and right are the only
 * inputs kept as held, and they are let go when the free touch or the manager ends.
 */
#include "qv_code/qv_game/managers/qv_input_manager.h"

#include <cmath>

#include "qv_code/qv_game/managers/qv_game_feature_unit.h"

namespace {

using Touch = ENUM_INPUT_TOUCH_TYPE;

/// Pixels.
constexpr float kSwipeLength = 40;
constexpr InputId kDirections[] = {InputId::Right, InputId::Left};

}  // namespace

PUMO_REGISTER(qvInputManager);

void qvInputManager::OnActivate() {
  Super::OnActivate();
  for (const InputId direction : kDirections) AddInputEvent(direction);
}

void qvInputManager::OnEnd() {
  Super::OnEnd();
  ReleaseDirections();
}

void qvInputManager::ProcessInput(InputId input, Touch touch, Math::float3 pos) {
  // Directions pass in a pause too, or one that is let go meanwhile would stay held.
  if (input == InputId::Left || input == InputId::Right) {
    // Any touch state other than began or moved lets the direction go.
    SetTouchedEvnet(input, touch == Touch::Began || touch == Touch::Moved);
  } else if (GameFeature().IsPause()) {
    return;
  }

  if (input == InputId::FreeTouch) {
    ProcessFreeTouch(touch, pos);
  } else {
    Super::ProcessInput(input, touch, pos);
  }
}

void qvInputManager::ProcessFreeTouch(Touch touch, const Math::float3& pos) {
  switch (touch) {
    case Touch::Began: m_touchAnchor = pos; break;
    case Touch::Moved: ReadSwipe(pos); break;
    case Touch::Ended:
      // Which direction the swipe held is not remembered, so both are ended.
      for (const InputId direction : kDirections) Super::ProcessInput(direction, Touch::Ended, pos);
      ReleaseDirections();
      break;
    case Touch::None: break;
  }
}

void qvInputManager::ReadSwipe(const Math::float3& pos) {
  const Math::float3 travel = pos - m_touchAnchor;
  // Sideways wins over up and down. With the anchor at x 100, a finger at 145 holds right and the
  // anchor moves to 145, so turning left takes a move back to 105.
  if (std::abs(travel.x) >= kSwipeLength) {
    HoldOnly(travel.x > 0 ? InputId::Right : InputId::Left, pos);
  } else if (travel.y >= kSwipeLength) {
    SendMsgInput(InputId::Evade, Touch::Began, pos);
  } else if (travel.y < -kSwipeLength) {
    SendMsgInput(InputId::SwipeDown, Touch::Began, pos);
  } else {
    return;
  }
  m_touchAnchor = pos;
}

void qvInputManager::HoldOnly(InputId direction, const Math::float3& pos) {
  // Lets the opposite direction go, so that a swipe never holds both.
  for (const InputId each : kDirections) SetTouchedEvnet(each, each == direction);
  Super::ProcessInput(direction, Touch::Began, pos);
}

void qvInputManager::ReleaseDirections() {
  for (const InputId direction : kDirections) SetTouchedEvnet(direction, false);
  m_touchAnchor = {};
}
