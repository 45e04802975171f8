/*
 * Works out an object's velocity each frame, reports the opposing bodies in its way and turns
 * incoming hits into lost health, hit-stop and the damage state. It asks its own object for the
 * current state and the damage box by message, and reads the answers from the same message right
 * after sending. An object without a box is moved here directly; for one with a box only the
 * velocity is stored, which the collision component hands to the physics body. The remaining
 * helpers turn and place an actor for an attack, using the same search for opposing bodies as the
 * contact reports.
 */
#include "action/runtime/components/cmp_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "action/data/action_util.h"
#include "action/data/blueprint_type.h"
#include "action/messages/animation_messages.h"
#include "action/runtime/components/cmp_collision.h"
#include "action/runtime/components/cmp_status.h"
#include "action/runtime/components/damage_box_list.h"
#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/managers/util_manager.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_world.h"
#include "framework/io/log.h"

namespace {

/// What a hit staggers a character into.
const Engine::CodeName kDamageState{
    Engine::CodeName::State, StateName::kDamage, {BlueprintType::kHero, BlueprintType::kFighter}};

/// Pixels above and below its place.
constexpr float kHoverHeight = 30;

// Pixels from its target: nearer than the first an actor cannot attack, and at the second it likes to stand.
constexpr float kNearestReach = 1;
constexpr float kStandOff = 50;

/// A body that is higher than this is in the air, and not worth stepping back from.
constexpr float kStandingHeight = 10;

// Compared as text with the name that GetCurrentState reports, so an entry has to match the
// state's name exactly.
constexpr std::array kInvalidStates{StateName::kDead,  StateName::kDamage,     StateName::kDown, StateName::kFall,
                                    StateName::kSpawn, StateName::kGrabDamage, StateName::kRise};

// A null object is accepted, since the attacker may be gone by the time its hit is handled. A time
// of 0 or less means no hit-stop.
void Freeze(Game::GameObject* object, float seconds) {
  if (!object || seconds <= 0) return;
  ActionGame::SetAnimDelay hitStop;
  hitStop.delay = seconds;
  object->SendMsg(hitStop);
}

void Turn(Game::GameObject& object, bool left) {
  ActionGame::NotifyFlipX turn;
  turn.flipX = left;
  object.SendMsg(turn);
}

}  // namespace

PUMO_REGISTER(CmpController);

template <class Visit>
void CmpController::ForEachOpposingBody(const HitBox& area, Visit visit) const {
  // The visitor gets only enabled bodies with an object, so it may use GetGameObject without a
  // check. The actor's own body drops out because its team is its own.
  DamageBoxList::Instance().ForEachOverlap(area, [&](const CmpCollision& body) {
    const Game::GameObject* other = body.GetGameObject();
    if (!other || other->GetTeam() == Self().GetTeam() || !body.IsEnabled()) return;
    if (other->GetKind() == ObjectKind::Character || other->GetKind() == ObjectKind::Obstacle) visit(body);
  });
}

void CmpController::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpController::ProcessDamage>();
  Accept<&CmpController::ProcessHitObject>();
  Accept<&CmpController::OnChangeGravity>();
  Accept<ActionGame::HitWall>();
}

void CmpController::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpController::OnChangeGravity(const ActionGame::NotifyChangeGravity& message) { m_gravity = message.gravity; }

void CmpController::OnFrame() {
  if (!ActionWorld::IsRunning()) return;
  ActionGame::GetCurrentState current;
  SendToSelf(current);
  if (current.stateName != m_stateName) m_stateName = current.stateName;

  // In hit-stop this is 0: the state name above is still refreshed, but the velocity is left
  // alone, so the motion resumes where it stopped.
  const float dt = Self().GetFrameTime();
  if (dt <= 0) return;
  UpdateHover(dt);
  const Math::float3 velocity = GetNextVelocity(dt);
  // Velocity is kept relative to the facing and the step is in world terms: 200 while flipped
  // moves the object towards smaller x.
  const Math::float3 step = Math::float3(SelfState().flipX ? -velocity.x : velocity.x, velocity.y, velocity.z) * dt;

  ActionGame::GetDamageBox own;
  SendToSelf(own);
  const HitBox box = own.worldBox;
  if (box.IsNone()) {
    MoveFreely(step);
    return;
  }
  // What has a box is carried by its physics body, which only needs the velocity.
  if (own.enabled && m_blocking && Self().GetKind() != ObjectKind::Projectile) {
    // The box is stretched along the coming step, so a body that lies between the old and the new
    // place is found too.
    ReportContacts(box.SweptBy(step.x, step.z));
  }
  SelfState().velocity = velocity;
}

void CmpController::UpdateHover(float dt) {
  Math::float3& offset = SelfState().hoverOffset;
  if (!m_hovering) {
    offset = {};
    return;
  }
  // The direction turns on the frame after a limit is passed. Rising at 100 with dt 0.016, an
  // offset of 30.4 is sent down to 28.8, so the swing overshoots 30 by less than one step.
  if (offset.z >= kHoverHeight) m_hoverSpeed = -kHoverSpeed;
  if (offset.z <= -kHoverHeight) m_hoverSpeed = kHoverSpeed;
  offset.z += dt * m_hoverSpeed;
}

Math::float3 CmpController::GetNextVelocity(float dt) const {
  const GameObjectState& state = SelfState();
  Math::float3 acceleration = state.acceleration;
  // Gravity replaces the state's own vertical acceleration instead of adding to it. At 1400 and dt
  // 0.02 an airborne object loses 28 pixels per second of upward speed in a frame.
  if (!state.grounded && state.gravity) acceleration.z = -m_gravity;

  Math::float3 velocity = state.velocity + acceleration * dt;
  // Not std::clamp: a notify or a projectile can set a maximum below the minimum.
  velocity.x = velocity.x <= state.minVelocity.x ? state.minVelocity.x : std::min(velocity.x, state.maxVelocity.x);
  // Only x is limited; y and z leave here as calculated.
  return velocity;
}

void CmpController::MoveFreely(const Math::float3& step) {
  Math::float3& position = SelfState().position;
  position += step;
  // Only x is kept on the map, from 0 to its width. Without a map just the lower bound holds.
  position.x = std::max(position.x, 0.0f);
  if (const ActionMap* map = ActionWorld::Map()) position.x = std::min(position.x, map->GetSizeX());
}

void CmpController::ReportContacts(const HitBox& sweptBox) {
  ForEachOpposingBody(sweptBox, [this](const CmpCollision& body) {
    // Both sides receive the same message: uniqueId is the mover and otherId the body, so the one
    // that is run into finds itself under otherId. It is told first, and again each frame that the
    // contact lasts.
    ActionGame::HitObject contact;
    contact.uniqueId = Self().GetUniqueId();
    contact.otherId = body.GetGameObject()->GetUniqueId();
    body.GetGameObject()->SendMsg(contact);
    SendToSelf(contact);
  });
}

void CmpController::ProcessDamage(const ActionGame::NotifyDamage& message) {
  const ResourceManager* resources = ResourceManager::Instance();
  if (Self().GetKind() != ObjectKind::Character || !resources) return;
  const tAttackInfo* attack = resources->GetAttackInfo(message.attackIndex);
  // An unknown attack index drops the hit as a whole, without effect or damage.
  if (!attack) return;

  // Shown before the check for death, so a hit on a dead character still has its effect, but no
  // sound, damage or hit-stop.
  ActionWorld::ShowEffect(attack->HitEffectNormal, message.hitPos, Self().GetTeam());
  CmpStatus* status = Self().FindGameComponent<CmpStatus>();
  if (!status || status->GetDeath()) return;
  LoseHealth(*status, message);
  ActionWorld::PlaySound(attack->HitSound);

  Game::GameObject* attacker = ActionWorld::FindObject(message.attackerId);
  Freeze(attacker, attack->AttackerFreezeTime);
  Freeze(&Self(), attack->TargetFreezeTime);

  const bool standsFirm =
      status->GetDefenceType() == DefenceType::SuperArmor || attack->HitActionType == HitAction::None;
  // Death is asked for again because LoseHealth has changed the health since the first check. A
  // fatal hit staggers even an actor with super armour.
  if (status->GetDeath() || !standsFirm) Stagger(attacker, *attack, message);
}

void CmpController::LoseHealth(CmpStatus& status, const ActionGame::NotifyDamage& hit) {
  // Health stops at 0: 30 less a hit of 50 leaves 0, while the notice below still carries the full
  // 50 as damage.
  status.SetHealth(std::max(status.GetHealth() - hit.damage, 0));
  const float maxHealth = status.GetCurStatus().MaxHealth;

  ActionGame::UINotifyDamage notice;
  notice.uniqueId = Self().GetUniqueId();
  notice.hp = status.GetHealth();
  notice.maxHp = status.GetMaxHealth();
  // A maximum of 0 gives a ratio of 0 instead of a division by zero.
  notice.hpRatio = maxHealth > 0 ? static_cast<float>(notice.hp) / maxHealth : 0;
  notice.damage = static_cast<float>(hit.damage);
  notice.hitPos = hit.hitPos;
  notice.critical = hit.critical;
  // Comes before the report, so that a subclass's changes to the notice reach the scene and the
  // stage.
  OnHealthLost(notice);
  ReportHealth(notice);
}

void CmpController::ReportHealth(ActionGame::UINotifyDamage& notice) {
  UtilManager::SendSceneMessage(notice);
  ActionWorld::SendToLevel(notice);
}

void CmpController::Stagger(const Game::GameObject* attacker, const tAttackInfo& attack,
                            const ActionGame::NotifyDamage& hit) {
  const Math::float3& position = SelfState().position;
  // Faces the attacker: at x 300 with the attacker at 200 the actor turns left. If the attacker is
  // gone, it keeps its facing.
  if (attacker) Turn(Self(), position.x > attacker->GetState().position.x);

  ActionGame::ChangeState change;
  change.stateName = kDamageState.Name();
  // The damage state gets what it needs as arguments. The start height is relative to the actor's
  // place: a hit at y 180 on one standing at y 100 gives 80.
  change.args = {{DamageArg::kForce, attack.Force},
                 {DamageArg::kRecoveryTime, hit.recoveryTime},
                 {DamageArg::kHitType, static_cast<int>(attack.HitActionType)},
                 {DamageArg::kStartHeight, hit.hitPos.y - position.y}};
  SendToSelf(change);
}

bool CmpController::IsInvalidState(const Util::String& stateName) const {
  return std::any_of(kInvalidStates.begin(), kInvalidStates.end(),
                     [&stateName](const char* invalid) { return stateName == invalid; });
}

bool CmpController::DecideFlipX(const Math::float3& from, const Math::float3& to) {
  const bool left = UtilManager::DecideFlipX(from, to);
  Turn(Self(), left);
  return left;
}

bool CmpController::DecideFlipX(int fromId, int toId) {
  const Game::GameObject* from = ActionWorld::FindObject(fromId);
  const Game::GameObject* to = ActionWorld::FindObject(toId);
  // False can also mean a turn to the right, so the result alone does not tell whether both
  // objects were found.
  return from && to && DecideFlipX(from->GetState().position, to->GetState().position);
}

bool CmpController::IsAttackable(int targetId) const {
  const Game::GameObject* target = ActionWorld::FindObject(targetId);
  // The target is looked up first, so that a missing one ends the test. At half a pixel's distance
  // the answer is no, at one pixel it can be yes.
  return target && ActionUtil::IsAttackable(Self().GetUniqueId(), targetId) &&
         std::abs(target->GetState().position.x - SelfState().position.x) >= kNearestReach;
}

Math::float3 CmpController::CalcProperTargetPos(int targetId) const {
  const Game::GameObject* target = ActionWorld::FindObject(targetId);
  if (!target) {
    g_error("CmpController::CalcProperTargetPos - find object failed object id =%d", targetId);
    // Its own place as the answer leaves the caller with nowhere to go.
    return SelfState().position;
  }
  const Math::float3& spot = target->GetState().position;
  // From x 300 a target at 200 gives 250. From x 200 or less it gives 150, so an actor on the same
  // spot goes to the left side.
  return {SelfState().position.x > spot.x ? spot.x + kStandOff : spot.x - kStandOff, spot.y, 0};
}

bool CmpController::CalcAutoAttackRange() {
  ActionGame::GetDamageBox own;
  SendToSelf(own);
  const HitBox box = own.worldBox;
  if (box.IsNone()) return true;

  ForEachOpposingBody(box, [&](const CmpCollision& body) {
    // The opponent's height is measured from its place, so one that has jumped over the actor is
    // passed by.
    if (body.GetGameObject()->GetState().position.z > kStandingHeight) return;
    const HitBox overlap = box.Intersection(body.GetWorldDamageBox());
    const float width = std::abs(overlap.right - overlap.left);
    ActionGame::MoveBy stepBack;
    // MoveBy carries a place, not a distance. Facing right at x 100 with an overlap 12 wide, the
    // actor is sent to 88. With several opponents a message goes out for each, but
    // CmpBox2DCollision ignores those that arrive during a push.
    stepBack.pos = SelfState().position;
    stepBack.pos.x += SelfState().flipX ? width : -width;
    SendToSelf(stepBack);
  });
  return true;
}
