/*
 * Carries out the timed events of animations. The kinds with fields of their own define them with
 * the rules for their values, and Notify turns those values into an effect. Mostly that is a
 * message to the object that plays the animation, but Move writes the object's state directly and
 * game events go to the level. As one notify serves many actors, Notify is const and takes
 * whatever differs between them from the object and frame passed in.
 */
#include "action/data/anim_notify.h"

#include "action/data/action_field_kinds.h"
#include "action/data/action_util.h"
#include "action/data/sprite_info.h"
#include "action/messages/animation_messages.h"
#include "action/messages/collision_messages.h"
#include "action/messages/combat_messages.h"
#include "action/messages/state_messages.h"
#include "action/messages/status_messages.h"
#include "framework/game/game_object.h"
#include "framework/property/property_data.h"

namespace {

// The actor is both receiver and target, so it casts the spell on itself. endsWithAnim ties the
// spell's end to the animation, so no second notify has to take it off.
void CastUntilAnimationEnds(Game::GameObject* object, int spellIndex) {
  ActionGame::AddSpell message;
  message.target = object;
  message.spellIndex = spellIndex;
  message.endsWithAnim = true;
  object->SendMsg(message);
}

}  // namespace

PUMO_REGISTER_PERSISTENT(tAnimNotify);
PUMO_REGISTER_PERSISTENT(tAnimNotify_SetActionCancel);
// The plain form goes with the one kind here that defines no fields of its own.
PUMO_REGISTER(tAnimNotify_ResetAttackedActor);
PUMO_REGISTER_PERSISTENT(tAnimNotify_ChangeAttackInfoIndex);
PUMO_REGISTER_PERSISTENT(tAnimNotify_SpawnProjectile);
PUMO_REGISTER_PERSISTENT(tAnimNotify_SetAttackBox);
PUMO_REGISTER_PERSISTENT(tAnimNotify_Move);
PUMO_REGISTER_PERSISTENT(tAnimNotify_SetSuperArmor);
PUMO_REGISTER_PERSISTENT(tAnimNotify_SetIndestructible);
PUMO_REGISTER_PERSISTENT(tAnimNotify_PlaySound);
PUMO_REGISTER_PERSISTENT(tAnimNotify_SetGameEvent);

// Time is defined here once for all kinds. It counts whole hundredths, so 45 is 0.45 seconds.
void tAnimNotify::DefineProperties(Property::PropertyData& table) {
  table.Add("Time", &tAnimNotify::Time, Property::AtLeast(0, "hundredths of a second from the start"));
}

void tAnimNotify_SetActionCancel::DefineProperties(Property::PropertyData& table) {
  table.Add("IsEnabled", &tAnimNotify_SetActionCancel::IsEnabled);
}

// A window takes two notifies: one with IsEnabled true to open it and a later one with false to
// close it.
void tAnimNotify_SetActionCancel::Notify(Game::GameObject* object, const tFrameInfo*) const {
  ActionGame::NotifySetActionCancel message;
  message.enable = IsEnabled;
  object->SendMsg(message);
}

void tAnimNotify_ResetAttackedActor::Notify(Game::GameObject* object, const tFrameInfo*) const {
  object->SendMsg(ActionGame::NotifyResetHitList());
}

void tAnimNotify_ChangeAttackInfoIndex::DefineProperties(Property::PropertyData& table) {
  // The rule admits kNoAttack, which is also the field's default.
  table.Add("ChangeAttackInfoIndex", &tAnimNotify_ChangeAttackInfoIndex::ChangeAttackInfoIndex,
            FieldKind::kAttackOrNone);
}

void tAnimNotify_ChangeAttackInfoIndex::Notify(Game::GameObject* object, const tFrameInfo*) const {
  ActionGame::ChangeAttackInfo message;
  message.attackIndex = ChangeAttackInfoIndex;
  object->SendMsg(message);
}

void tAnimNotify_SpawnProjectile::DefineProperties(Property::PropertyData& table) {
  table.Add("Position", &tAnimNotify_SpawnProjectile::Position, FieldKind::kPointOfPicture);
  table.Add("ProjType", &tAnimNotify_SpawnProjectile::ProjType, FieldKind::kProjectile);
}

void tAnimNotify_SpawnProjectile::Notify(Game::GameObject* object, const tFrameInfo* frame) const {
  const GameObjectState& state = object->GetState();
  // Position and the frame's Offset are both pixels from the picture's top left corner, so their
  // difference is the distance from the point that stands at the actor's position. Position (80,
  // 30) with Offset (50, 90) at scale 2 gives 60 ahead and 120 above. The y difference is taken
  // the other way round because picture y points down.
  const float ahead = (Position.x - frame->Offset.x) * state.scale;
  const float above = (frame->Offset.y - Position.y) * state.scale;

  ActionGame::SpawnProjectile message;
  message.projName = ProjType;
  message.flipX = state.flipX;
  message.owner = object;
  // Flipping mirrors only the distance ahead: an actor at x = 200 launches at 260 in that example,
  // or at 140 when flipped. The 0 keeps the projectile at the actor's depth.
  message.pos = state.position + Math::float3(state.flipX ? -ahead : ahead, 0, above);
  object->SendMsg(message);
}

void tAnimNotify_SetAttackBox::DefineProperties(Property::PropertyData& table) {
  table.Add("AttackBox", &tAnimNotify_SetAttackBox::AttackBox, FieldKind::kUnread);
  table.Add("LastTime", &tAnimNotify_SetAttackBox::LastTime, FieldKind::kUnread);
}

void tAnimNotify_Move::DefineProperties(Property::PropertyData& table) {
  table.Add("MoveForce", &tAnimNotify_Move::MoveForce,
            Property::AtLeast(kFastestRetreat, "pixels a second along the facing; no character moves back faster"));
  // The speed never rises above MoveForce, so a change that would raise it does nothing.
  table.Add("Reduction", &tAnimNotify_Move::Reduction, Property::AtMost(0, "the change of speed a second"));
}

void tAnimNotify_Move::Notify(Game::GameObject* object, const tFrameInfo*) const {
  GameObjectState& state = object->GetState();
  // These overwrite what the actor had, so a later Move replaces an earlier one instead of adding
  // to it. With MoveForce 300 and Reduction -600 the speed is used up after half a second.
  state.acceleration.x = Reduction;
  state.velocity.x = MoveForce;
  state.maxVelocity.x = MoveForce;
}

void tAnimNotify_SetSuperArmor::DefineProperties(Property::PropertyData& table) {
  table.Add("Enable", &tAnimNotify_SetSuperArmor::Enable);
}

void tAnimNotify_SetSuperArmor::Notify(Game::GameObject* object, const tFrameInfo*) const {
  // Only the key is sent; what the actor gains is set by that row of the spell table.
  CastUntilAnimationEnds(object, kSuperArmorSpell);
}

void tAnimNotify_SetIndestructible::DefineProperties(Property::PropertyData& table) {
  table.Add("Enable", &tAnimNotify_SetIndestructible::Enable);
}

void tAnimNotify_SetIndestructible::Notify(Game::GameObject* object, const tFrameInfo*) const {
  CastUntilAnimationEnds(object, kIndestructibleSpell);
}

void tAnimNotify_PlaySound::DefineProperties(Property::PropertyData& table) {
  table.Add("SoundName", &tAnimNotify_PlaySound::SoundName, FieldKind::kSoundEffectRow);
}

void tAnimNotify_PlaySound::Notify(Game::GameObject* object, const tFrameInfo*) const {
  ActionGame::NotifyPlayFX message;
  message.soundName = SoundName;
  object->SendMsg(message);
}

void tAnimNotify_SetGameEvent::DefineProperties(Property::PropertyData& table) {
  table.Add("EventName", &tAnimNotify_SetGameEvent::EventName, FieldKind::kHeardEvent);
}

// The actor plays no part: the event goes to the level, whoever shows the animation.
void tAnimNotify_SetGameEvent::Notify(Game::GameObject*, const tFrameInfo*) const {
  ActionUtil::SendGameEvent(EventName);
}
