/*
 * Adds up an effect's frame time and removes the object once the total passes a positive life
 * time.
 */
#include "action/runtime/components/cmp_effect.h"

#include "action/messages/collision_messages.h"

PUMO_REGISTER(CmpEffect);

void CmpEffect::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<ActionGame::NotifyProjInfo>();
  Accept<ActionGame::NotifyCollision>();
}

void CmpEffect::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpEffect::OnActivate() {
  Super::OnActivate();
  // Unless it is thrown, it hangs where it was made.
  if (SelfState().velocity.z == 0) SelfState().gravity = false;
}

void CmpEffect::OnFrame() {
  // This is the object's own frame time, so the count pauses whenever that is 0.
  m_elapsed += Self().GetFrameTime();
  if (m_lifeTime > 0 && m_elapsed > m_lifeTime) RemoveSelf();
}
