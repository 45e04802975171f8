/*
 * Steers the object's physics body each frame, with either the object's own velocity or a push
 * that overrides it. MoveBy starts a push. It ends once its target is passed, when a physics step
 * brings no progress, at an obstacle behind the object, or on a SetPos that stops movement. The
 * progress test relies on the place and step count stored when the push last drove the body.
 */
#include "action/runtime/components/cmp_box2d_collision.h"

#include <cmath>

#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/world/action_world.h"

namespace {

constexpr float kPushSpeed = 10 * kPixelsPerMetre;
/// Pixels. A body that leans on a wall still trembles by less than this.
constexpr float kLeastProgress = 0.01f;

// Without a physics manager the count stays 0, so no push is judged blocked then.
std::uint64_t PhysicsStepCount() {
  const PhysicsManager* physics = PhysicsManager::Instance();
  return physics ? physics->GetStepCount() : 0;
}

}  // namespace

PUMO_REGISTER_RECORD(CmpBox2DCollision, "CmpBox2DCollision", CmpBase, nullptr);

void CmpBox2DCollision::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpBox2DCollision::OnSetPos>();
  Accept<&CmpBox2DCollision::OnMoveBy>();
  Accept<&CmpBox2DCollision::OnHitObject>();
}

void CmpBox2DCollision::OnActivate() {
  Super::OnActivate();
  if (PhysicsManager* physics = PhysicsManager::Instance()) {
    m_body = physics->CreateActorBody(Self().GetUniqueId(), SelfState().position);
  }
}

void CmpBox2DCollision::OnDeactivate() {
  m_body.Destroy();
  Super::OnDeactivate();
}

void CmpBox2DCollision::OnFrame() {
  Super::OnFrame();
  if (m_push && IsPushBlocked()) m_push.reset();
  m_body.SetVelocity(m_push ? AdvancePush() : GetOwnVelocity());
}

bool CmpBox2DCollision::IsPushBlocked() const {
  // This can run several times between two steps, and only a step can make progress.
  if (!m_push->lastStep || *m_push->lastStep == PhysicsStepCount()) return false;
  // Leftwards from 200 to 199.995, moved is -0.005 and the progress 0.005, which is below 0.01:
  // blocked. Drifting the wrong way gives negative progress and ends the push too.
  const float moved = SelfState().position.x - m_push->lastX;
  return (m_push->leftwards ? -moved : moved) < kLeastProgress;
}

Math::float2 CmpBox2DCollision::AdvancePush() {
  const float x = SelfState().position.x;
  // Copied because the reset below empties m_push, while this last drive still needs the
  // direction.
  const bool leftwards = m_push->leftwards;
  m_push->lastX = x;
  m_push->lastStep = PhysicsStepCount();
  if (leftwards ? x < m_push->targetX : x > m_push->targetX) m_push.reset();
  return {leftwards ? -kPushSpeed : kPushSpeed, 0};
}

Math::float2 CmpBox2DCollision::GetOwnVelocity() const {
  // The world steps on game time, so an actor in hit-stop has to be held still.
  if (Self().GetFrameTime() <= 0) return {};
  const GameObjectState& state = SelfState();
  // The state's x velocity runs along the facing, so 80 becomes -80 when flipped. Height shares
  // the body's vertical axis with y.
  return {state.flipX ? -state.velocity.x : state.velocity.x, state.velocity.y + state.velocity.z};
}

void CmpBox2DCollision::OnSetPos(const ActionGame::SetPos& message) {
  m_body.SetPosition({message.pos.x, message.pos.y + message.pos.z});
  if (message.stopMove) m_push.reset();
}

void CmpBox2DCollision::OnMoveBy(const ActionGame::MoveBy& message) {
  // A target of 0.7 truncates to 0 and is ignored, as is a request during a push.
  const float targetX = std::trunc(message.pos.x);
  if (m_push || targetX == 0) return;
  m_push = Push{.targetX = targetX, .leftwards = SelfState().position.x >= targetX};
}

void CmpBox2DCollision::OnHitObject(const ActionGame::HitObject& message) {
  if (!m_push || !ActionWorld::IsObstacle(message.otherId)) return;
  const bool isBehind = UtilManager::DecideFlipX(message.uniqueId, message.otherId) != SelfState().flipX;
  if (isBehind) m_push.reset();
}
