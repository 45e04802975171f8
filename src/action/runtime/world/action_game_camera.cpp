/*
 * Follows a target in two stages: SetPos and SetTarget only store points, and Update then bounds
 * the target and brings the position towards it. The bounds act on the target and not on the
 * position, so a position set outside them is corrected only as later updates move it. The
 * conversions and IsInCamera read the position alone, so between updates they do not notice a new
 * target.
 */
#include "action/runtime/world/action_game_camera.h"

#include <algorithm>

#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object.h"
#include "platform/engine/director.h"

namespace {

/// Pixels per second.
constexpr float kFollowSpeed = 1500;
/// A target this near is reached at once.
constexpr float kSnapDistance = 100;

// Height is added to y: (100, 50, 30) becomes (100, 80, 0).
Math::float3 Flatten(const Math::float3& position) { return {position.x, position.y + position.z, 0}; }

}  // namespace

PUMO_REGISTER(ActionGameCamera);

void ActionGameCamera::OnActivate() {
  const Engine::Size screen = Engine::Director::instance().getWinSize();
  m_viewSize = {screen.width, screen.height};
  m_position = {screen.width / 2, screen.height / 2, 0};
  m_minBlock = 0;
  m_maxBlock = 0;
  m_heightLimit = screen.height / 2;
}

void ActionGameCamera::Update() {
  const float viewLeft = m_viewSize.x * kAnchorRatio;
  // With a view 1000 wide and a left bound of 0, a target at x 200 moves to 480, which puts the
  // view's left edge on the bound.
  if (m_target.x - viewLeft < m_minBlock) m_target.x = m_minBlock + viewLeft;

  const ActionMap* map = ActionWorld::Map();
  if (!map || map->GetSize() == Math::float2()) return;
  KeepTargetInside(map->GetSize());

  const Math::float3 way = m_target - m_position;
  const float distance = way.length();
  if (distance <= kSnapDistance) {
    m_position = m_target;
  } else {
    // Beyond the snap distance the division cannot meet zero. A frame of 1/60 second moves the
    // view 25 pixels.
    m_position += way / distance * ActionWorld::FrameTime() * kFollowSpeed;
  }
}

void ActionGameCamera::KeepTargetInside(const Math::float2& mapSize) {
  const float rightBound = m_maxBlock > 0 ? m_maxBlock : mapSize.x;
  const float viewRight = m_viewSize.x * (1 - kAnchorRatio);
  // A view 1000 wide on a map of 2000 stops at x 1480. This follows the left bound in Update, so
  // where the two conflict the right one wins.
  if (m_target.x + viewRight > rightBound) m_target.x = rightBound - viewRight;

  m_target.y = std::max(m_target.y, m_viewSize.y / 2);
  // OnActivate sets the limit to the same half height that is the minimum above, so after it y
  // always ends at that value. Zero means no limit.
  if (m_heightLimit != 0) m_target.y = std::min(m_target.y, m_heightLimit);
}

void ActionGameCamera::SetPos(const Math::float3& position) { m_position = Flatten(position); }

void ActionGameCamera::SetTarget(const Math::float3& position) { m_target = Flatten(position); }

void ActionGameCamera::SetTarget(const Game::GameObject* object) {
  if (object && object->IsActive()) m_target = object->GetState().position;
}

void ActionGameCamera::SetMinBlock(float x) { m_minBlock = std::max(x, 0.0f); }

void ActionGameCamera::SetMaxBlock(float x) { m_maxBlock = std::max(x, Engine::kDesignSize.width); }

Math::float3 ActionGameCamera::WorldToScreen(const Math::float3& point) const {
  const Math::float2 origin = GetViewOrigin();
  return {point.x - origin.x, point.y - origin.y, point.z};
}

Math::float3 ActionGameCamera::ScreenToWorld(const Math::float3& point) const {
  const Math::float2 origin = GetViewOrigin();
  return {point.x + origin.x, point.y + origin.y, point.z};
}

bool ActionGameCamera::IsInCamera(const Math::float3& point) const {
  const Math::float2 half = m_viewSize / 2;
  return point.x >= m_position.x - half.x && point.x <= m_position.x + half.x && point.y >= m_position.y - half.y &&
         point.y <= m_position.y + half.y;
}
