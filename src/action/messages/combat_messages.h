#pragma once

/// The road of one hit. The attacker's collision finds an overlap and sends its own object CheckAttack. Its status then
/// either sends the target NotifyAttackCancel, or sends itself NotifyAttack and the target NotifyDamage.

#include "action/data/action_ids.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"
#include "framework/messaging/message.h"

namespace ActionGame {

/// Asks the attacker whether an overlap counts as a hit.
struct CheckAttack : Messaging::MessageOf<CheckAttack> {
  Math::float3 hitPos;
  int attackIndex = kNoAttack;
  int targetId = kNoObjectId;
};

/// Tells the attacker that its attack landed.
struct NotifyAttack : Messaging::MessageOf<NotifyAttack> {
  Math::float3 hitPos;
  int targetId = kNoObjectId;
};

/// Tells an indestructible target that it has just shrugged off an attack, which a dodge may answer with a counter.
struct NotifyAttackCancel : Messaging::MessageOf<NotifyAttackCancel> {
  Math::float3 hitPos;
  int attackerId = kNoObjectId;
};

/// Delivers a hit to its target.
struct NotifyDamage : Messaging::MessageOf<NotifyDamage> {
  int attackerId = kNoObjectId;
  int attackIndex = kNoAttack;
  HitAction hitActionType = HitAction::None;
  float recoveryTime = 0;  ///< Seconds.
  int damage = 0;
  bool critical = false;
  Math::float3 hitPos;
};

/// Chooses the attack definition of the actor's next hits, whatever its frames name.
struct ChangeAttackInfo : Messaging::MessageOf<ChangeAttackInfo> {
  int attackIndex = kNoAttack;  ///< With none, the next frame that hits decides.
};

// A reserved kind, which nothing sends.
struct SetAttackInfoIndex : Messaging::MessageOf<SetAttackInfoIndex> {};

}  // namespace ActionGame
