#pragma once

#include <cstdint>
#include <optional>

#include "action/runtime/components/cmp_collision.h"
#include "action/runtime/world/physics_body.h"

/// The collision of an object that moves among the platforms. It has a small round body at its feet, which it drives
/// with the object's velocity; the physics manager writes back where that has got to.
///
/// Its class record names CmpBase as its parent, so a search for a CmpCollision does not find it.
class CmpBox2DCollision : public CmpCollision {
  PUMO_CLASS(CmpBox2DCollision, CmpCollision);

 public:
  void SetupAcceptedMessages() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  bool IsBeingPushed() const { return m_push.has_value(); }

 private:
  /// A quick shove along the stage, which overrides the object's own velocity.
  struct Push {
    float targetX = 0;
    bool leftwards = false;
    // Where the object was when the push last drove it, and how many steps the world had taken by then.
    float lastX = 0;
    std::optional<std::uint64_t> lastStep;
  };

  void OnSetPos(const ActionGame::SetPos& message);
  void OnMoveBy(const ActionGame::MoveBy& message);
  void OnHitObject(const ActionGame::HitObject& message);

  bool IsPushBlocked() const;
  Math::float2 AdvancePush();
  Math::float2 GetOwnVelocity() const;

  PhysicsBody m_body;
  std::optional<Push> m_push;
};
