/*
 * Moves a dropped item through its states and pays the hero who touches it. OnActivate starts it
 * popping, and OnSetItem gives it a type and a random throw. OnFrame then halves the throw at each
 * landing until the item rests, lets it blink after a while, and removes it. A touch by the hero
 * before that calls Grant and ends in Collected. SetState is the one place that changes m_state,
 * and it also does the work of entering a state.
 */
#include "qv_code/qv_game/gameplay/objects/qv_cmp_item.h"

#include "action/data/blueprint_type.h"
#include "action/data/random_mt.h"
#include "action/messages/hud_messages.h"
#include "action/messages/sprite_messages.h"
#include "action/runtime/managers/level_manager.h"
#include "action/runtime/world/action_world.h"
#include "framework/property/property_data.h"
#include "platform/engine/code_name.h"
#include "qv_code/qv_game/data/table_keys.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"

namespace {

// Pixels per second.
constexpr float kSpeedLimit = 500;
constexpr int kThrowSideways = 250;
constexpr int kThrowUpLeast = 500;
constexpr int kThrowUpMost = 700;
// An upward speed below this ends the bouncing. A throw of 600 comes down to 300, 150 and then 75,
// so the item rests at its third landing; the same holds for 500 and 700.
constexpr float kWeakestBounce = 100;
constexpr float kBounceShare = 0.5f;

// Seconds.
constexpr float kRestTime = 3;
constexpr float kVanishTime = 3;

constexpr int kVanishBlinks = 12;
/// An item is thrown and bounces, and only this component moves an object and lets it land.
const Engine::CodeName kThrownBody{Engine::CodeName::Component, "CmpBox2DCollision", {BlueprintType::kItem}};
const Engine::CodeName kBoneSparkle{Engine::CodeName::Effect, "effect_get_bone/anim"};

}  // namespace

PUMO_REGISTER_PERSISTENT(qvCmpItem);

void qvCmpItem::DefineProperties(Property::PropertyData& table) { table.Add("ItemType", &qvCmpItem::ItemType); }

void qvCmpItem::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvCmpItem::OnSetItem>();
  Accept<&qvCmpItem::OnHitObject>();
}

void qvCmpItem::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void qvCmpItem::OnActivate() {
  Super::OnActivate();
  SetState(ENUM_ITEM_STATE::Popping);
}

void qvCmpItem::OnSetItem(const ActionGame::SetItem& message) {
  ItemType = message.itemType;
  // The leading :: is needed because the member hides the enum of the same name. An item that is
  // neither a clock nor worth any bones gets no throw, and with a zero velocity it rests at its
  // first landing.
  if (ItemType != ::ItemType::Clock && DroppedBoneValue(ItemType) == 0) return;
  m_throwVelocity.x = static_cast<float>(RandomMT::RandomNumberRange(-kThrowSideways, kThrowSideways));
  m_throwVelocity.z = static_cast<float>(RandomMT::RandomNumberRange(kThrowUpLeast, kThrowUpMost));
  SelfState().minVelocity.x = -kSpeedLimit;
  SelfState().maxVelocity.x = kSpeedLimit;
  SelfState().velocity = m_throwVelocity;
}

void qvCmpItem::OnFrame() {
  m_stateTime += ActionWorld::FrameTime();
  switch (m_state) {
    case ENUM_ITEM_STATE::Popping:
      if (SelfState().grounded) Bounce();
      break;
    case ENUM_ITEM_STATE::Resting:
      // The time counts from the last change of state. An untouched item therefore lasts a little
      // over 6 seconds once it has come to rest: 3 here and 3 blinking.
      if (m_stateTime > kRestTime) SetState(ENUM_ITEM_STATE::Vanishing);
      break;
    case ENUM_ITEM_STATE::Vanishing:
      if (m_stateTime > kVanishTime) SetState(ENUM_ITEM_STATE::Removed);
      break;
    // Removal waits for the next OnFrame, so the object does not remove itself while it is still
    // handling the contact message.
    case ENUM_ITEM_STATE::Collected: SetState(ENUM_ITEM_STATE::Removed); break;
    default: break;
  }
}

void qvCmpItem::Bounce() {
  // Works from the remembered throw, because the body's own velocity at landing is no longer the
  // one it started the bounce with.
  m_throwVelocity = m_throwVelocity * kBounceShare;
  if (m_throwVelocity.z < kWeakestBounce) {
    m_throwVelocity = {};
    SetState(ENUM_ITEM_STATE::Resting);
  }
  SelfState().velocity = m_throwVelocity;
}

void qvCmpItem::OnHitObject(const ActionGame::HitObject& contact) {
  // This check makes an item pay once: the first touch sets Collected, so a further contact before
  // the removal is ignored.
  const bool isThere = m_state == ENUM_ITEM_STATE::Popping || m_state == ENUM_ITEM_STATE::Resting ||
                       m_state == ENUM_ITEM_STATE::Vanishing;
  if (!isThere || contact.otherId != ActionWorld::PlayerId()) return;
  Grant();
  SetState(ENUM_ITEM_STATE::Collected);
}

void qvCmpItem::Grant() const {
  if (ItemType == ::ItemType::Clock) {
    LevelManager::Instance()->AddPlayTime(kClockSeconds);
    ActionWorld::PlaySound(kFxGetBone.Name());
  } else if (const int bones = DroppedBoneValue(ItemType); bones > 0) {
    GameInfo().AddStageBone(bones);
    DataCreateEffect sparkle;
    sparkle.EffectName = kBoneSparkle.Name();
    sparkle.Position = SelfState().position;
    Spawner().CreateSSEffect(sparkle);
  }
}

void qvCmpItem::SetState(ENUM_ITEM_STATE state) {
  m_state = state;
  m_stateTime = 0;
  if (state == ENUM_ITEM_STATE::Collected) ReportCollected();
  if (state == ENUM_ITEM_STATE::Vanishing) Blink();
  if (state == ENUM_ITEM_STATE::Removed) RemoveSelf();
}

void qvCmpItem::ReportCollected() const {
  ActionWorld::PlaySound(kFxGetBone.Name());
  ActionGame::UINotifyGetItem notice;
  notice.itemType = ItemType;
  notice.pos = SelfState().position;
  UtilManager::SendSceneMessage(notice);
}

void qvCmpItem::Blink() const {
  ActionGame::NotifySpriteAction blink;
  blink.action = ActionGame::SpriteAction::Blink;
  // The same time that OnFrame waits before removal, so the blinking lasts as long as the item
  // does.
  blink.duration = kVanishTime;
  blink.blinks = kVanishBlinks;
  SendToSelf(blink);
}
