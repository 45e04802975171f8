/*
 * Gives an obstacle a solid body, sized from the first collision frame it receives, and takes the
 * obstacle away with a fade. The body is kept until OnDeactivate, so it stays in place during the
 * 1.5 seconds between NotifyDestory and RemoveSelf.
 */
#include "qv_code/qv_game/gameplay/objects/qv_cmp_obstacle.h"

#include <cmath>

#include "action/messages/sprite_messages.h"
#include "action/runtime/managers/physics_manager.h"

namespace {

constexpr float kFadeSeconds = 1.5f;

}  // namespace

PUMO_REGISTER(qvCmpObstacle);

void qvCmpObstacle::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpObstacle::OnSetCollInfo>();
  Accept<&qvCmpObstacle::OnDestroy>();
}

void qvCmpObstacle::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void qvCmpObstacle::OnDeactivate() {
  m_body.Destroy();
  Super::OnDeactivate();
}

void qvCmpObstacle::OnSetCollInfo(const ActionGame::SetCollInfo& frame) {
  if (m_body.Exists()) return;
  const Math::float4& box = frame.bodyBox;
  // The absolute differences let the edges come in either order: an x of 60 and a z of -40 give a
  // width of 100.
  const Math::float2 size(std::abs(box.z - box.x), std::abs(box.y - box.w));
  m_body = PhysicsManager::Instance()->CreateObstacleBody(Self().GetUniqueId(), SelfState().position, size);
}

void qvCmpObstacle::OnDestroy(const ActionGame::NotifyDestory&) {
  ActionGame::NotifySpriteAction fade;
  fade.action = ActionGame::SpriteAction::FadeOut;
  fade.duration = kFadeSeconds;
  SendToSelf(fade);
  // OnFrame counts from here. A second notice does not reset m_fadeTime, so it cannot put off the
  // removal.
  m_fading = true;
}

void qvCmpObstacle::OnFrame() {
  if (!m_fading) return;
  m_fadeTime += Self().GetFrameTime();
  if (m_fadeTime > kFadeSeconds) RemoveSelf();
}
