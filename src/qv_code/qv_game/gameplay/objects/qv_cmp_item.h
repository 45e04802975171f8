#pragma once

#include "action/data/item_type.h"
#include "action/messages/collision_messages.h"
#include "action/messages/stage_messages.h"
#include "action/runtime/components/cmp_base.h"

namespace Property {
class PropertyData;
}

enum class ENUM_ITEM_STATE : int {
  Created = 1,
  Popping = 2,
  Resting = 3,
  Collected = 4,
  Vanishing = 5,
  Removed = 6,
};

/// A bone or a clock that an enemy has dropped. It pops out, bounces to rest, and blinks away unless the hero touches
/// it in time.
class qvCmpItem : public CmpBase {
  PUMO_CLASS(qvCmpItem, CmpBase);

 public:
  static void DefineProperties(Property::PropertyData& table);

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnActivate() override;
  void OnFrame() override;

  ENUM_ITEM_STATE GetState() const { return m_state; }
  void SetState(ENUM_ITEM_STATE state);

  ::ItemType ItemType = ::ItemType::None;

 private:
  void OnSetItem(const ActionGame::SetItem& message);
  void OnHitObject(const ActionGame::HitObject& contact);

  void Bounce();
  void Grant() const;
  void ReportCollected() const;
  void Blink() const;

  ENUM_ITEM_STATE m_state = ENUM_ITEM_STATE::Created;
  float m_stateTime = 0;
  Math::float3 m_throwVelocity;  ///< At the start of the current bounce.
};
