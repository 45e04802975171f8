/*
 * Places an object's boxes in the world, answers hit tests against its damage box and looks for
 * bodies under its attack box. SetCollInfo brings the local boxes, and OnFrame moves them to the
 * object's position. The search goes through the shared DamageBoxList, which the component joins
 * on activation. A newly touched character other than the owner results in a CheckAttack message
 * to the component's own object, and NotifyResetHitList lets the same targets be struck again.
 */
#include "action/runtime/components/cmp_collision.h"

#include "action/messages/combat_messages.h"
#include "action/runtime/components/damage_box_list.h"
#include "action/runtime/managers/game_info_manager.h"
#include "action/runtime/world/action_game_camera.h"
#include "action/runtime/world/action_world.h"
#include "platform/engine/director.h"

namespace {

constexpr float kDebugLineWidth = 3;

}  // namespace

PUMO_REGISTER(CmpCollision);

// Covers a component that is still listed when it dies; the list would otherwise refer to a
// destroyed object.
CmpCollision::~CmpCollision() {
  if (m_placeInList) DamageBoxList::Instance().Remove(*this);
}

void CmpCollision::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpCollision::OnSetCollInfo>();
  Accept<&CmpCollision::OnSetRotate>();
  Accept<&CmpCollision::OnSetUseCollision>();
  Accept<&CmpCollision::OnCheckDamageBox>();
  Accept<&CmpCollision::OnGetDamageBox>();
  Accept<&CmpCollision::OnResetHitList>();
}

void CmpCollision::SetupCallbacks() {
  Super::SetupCallbacks();
  RegisterCallback(ENUM_CALLBACK_TYPE::Frame);
}

void CmpCollision::OnActivate() {
  Super::OnActivate();
  DamageBoxList::Instance().Add(*this);
}

void CmpCollision::OnDeactivate() {
  if (m_placeInList) DamageBoxList::Instance().Remove(*this);
  Super::OnDeactivate();
}

void CmpCollision::OnFrame() {
  if (!m_enabled) return;
  // A copy, so both boxes are placed from the same spot even if a strike's reactions move the
  // object in between.
  const Math::float3 position = SelfState().position;
  if (!m_attackBox.IsNone()) CheckAttack(m_attackBox.PlacedAt(position));
  if (!m_rotatedDamageBox.IsNone()) SetWorldDamageBox(m_rotatedDamageBox.PlacedAt(position));
}

void CmpCollision::DrawDebug() {
  const GameInfoManager* info = GameInfoManager::Instance();
  const ActionGameCamera* camera = ActionWorld::Camera();
  if (!info || !info->IsDebugDraw() || !m_enabled || !camera) return;
  const HitBox& box = m_worldDamageBox;
  const Math::float2 corner = camera->WorldToScreenFloat2({box.left, box.bottom});
  Engine::Director::instance().drawDebugRect({corner.x, corner.y, box.right - box.left, box.top - box.bottom},
                                             Engine::kRed, kDebugLineWidth);
}

bool CmpCollision::CheckDamageBox(Math::float2 point) const {
  return !m_worldDamageBox.IsNone() && m_worldDamageBox.Contains(point);
}

bool CmpCollision::CheckDamageBox(const HitBox& box) const {
  return !m_worldDamageBox.IsNone() && m_worldDamageBox.Overlaps(box);
}

HitBox CmpCollision::CalcDamageBox(float degrees) const {
  return m_rotation == 0 ? m_damageBox : m_damageBox.Rotated(degrees);
}

Math::float3 CmpCollision::GetIntersectionPoint(const HitBox& a, const HitBox& b) {
  // Boxes spanning x 0 to 10 and 6 to 20 overlap from 6 to 10, which gives x = 8; y works the same
  // way.
  const HitBox overlap = a.Intersection(b);
  return {(overlap.left + overlap.right) / 2, (overlap.top + overlap.bottom) / 2, 0};
}

void CmpCollision::CheckAttack(const HitBox& attackBox) {
  if (!ActionWorld::IsRunning()) return;
  DamageBoxList::Instance().ForEachOverlap(attackBox, [&](const CmpCollision& other) { Strike(other, attackBox); });
}

void CmpCollision::Strike(const CmpCollision& other, const HitBox& attackBox) {
  const Game::GameObject* target = other.GetGameObject();
  // These are turned away before the hit list, so they never take a place on it.
  if (!target || target == &Self() || target->GetKind() == ObjectKind::Effect) return;
  if (CheckHitList(target->GetUniqueId())) return;

  // Listed first: the target's reaction can lead straight back here.
  m_hitList.Append(target->GetUniqueId());
  // The owner and things that are not characters stay on the hit list but cause no attack, so
  // later frames drop them at the check above.
  if (target == Self().GetOwner() || target->GetKind() != ObjectKind::Character) return;

  ActionGame::CheckAttack check;
  check.hitPos = GetIntersectionPoint(attackBox, other.m_worldDamageBox);
  check.attackIndex = m_attackIndex;
  check.targetId = target->GetUniqueId();
  SendToSelf(check);
}

// Every change of the world box has to pass through here, or the list would go on searching with
// the old one.
void CmpCollision::SetWorldDamageBox(const HitBox& box) {
  m_worldDamageBox = box;
  if (m_placeInList) DamageBoxList::Instance().Update(*this);
}

void CmpCollision::OnSetCollInfo(const ActionGame::SetCollInfo& message) {
  m_damageBox = message.bodyBox;
  m_rotatedDamageBox = m_damageBox.Rotated(m_rotation);
  // OnFrame sets the world box only when there is a damage box. Without this, a frame that has
  // none would leave the previous frame's box open to hits.
  SetWorldDamageBox({});
  m_attackBox = message.attackBox;
  m_attackIndex = message.attackIndex;
  // Comes last because a strike reads the new attack index. The call is virtual, so in
  // CmpBox2DCollision it also drives the body, outside the regular frame callback.
  OnFrame();
}

void CmpCollision::OnSetRotate(const ActionGame::SetRotate& message) {
  // The message counts clockwise and the boxes counter-clockwise: 30 is stored as -30. The world
  // box follows at the next OnFrame.
  m_rotation = -message.angle;
  m_rotatedDamageBox = m_damageBox.Rotated(m_rotation);
}

void CmpCollision::OnSetUseCollision(const ActionGame::SetUseCollision& message) { m_enabled = message.enable; }

// The answer is written into the request; hitPos is filled in only on a hit.
void CmpCollision::OnCheckDamageBox(ActionGame::CheckDamageBox& request) const {
  request.hit = false;
  if (request.mode == ActionGame::HitTest::Box && CheckDamageBox(HitBox(request.box))) {
    request.hit = true;
    request.hitPos = GetIntersectionPoint(request.box, m_worldDamageBox);
  } else if (request.mode == ActionGame::HitTest::Point && CheckDamageBox(request.point)) {
    request.hit = true;
    request.hitPos = {request.point.x, request.point.y, 0};
  }
}

void CmpCollision::OnGetDamageBox(ActionGame::GetDamageBox& request) const {
  request.worldBox = m_worldDamageBox.AsFloat4();
  request.localBox = m_rotatedDamageBox.AsFloat4();
  // The boxes are reported even while collision is off, so the asker has to look at this flag as
  // well.
  request.enabled = m_enabled;
}

void CmpCollision::OnResetHitList(const ActionGame::NotifyResetHitList&) { m_hitList.Clear(); }
