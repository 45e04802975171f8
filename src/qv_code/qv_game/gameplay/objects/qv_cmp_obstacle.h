#pragma once

#include "action/messages/collision_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_base.h"
#include "action/runtime/world/physics_body.h"

/// A prop that bars the way. It is a solid box of the size of its first picture's body box, centred on its position.
/// Told to go, it fades out, and is solid until it has.
class qvCmpObstacle : public CmpBase {
  PUMO_CLASS(qvCmpObstacle, CmpBase);

 public:
  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  void OnSetCollInfo(const ActionGame::SetCollInfo& frame);
  void OnDestroy(const ActionGame::NotifyDestory& notice);

  PhysicsBody m_body;
  bool m_fading = false;
  float m_fadeTime = 0;
};
