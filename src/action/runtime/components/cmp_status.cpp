/*
 * Keeps an actor's health, stats, skill rates and defences, and decides what becomes of an attack.
 * The current status is the sum of three tables; ApplyStatus rebuilds it, while spells change it
 * directly. CheckAttack runs on the attacker: it finds the attack's data, rules out targets that
 * cannot be hit, has CalculateDamage work out the numbers, and lets LandHit tell both sides. It
 * takes no health itself, as the damage goes to the target in a message.
 */
#include "action/runtime/components/cmp_status.h"

#include <algorithm>

#include "action/data/random_mt.h"
#include "action/runtime/managers/resource_manager.h"
#include "action/runtime/states/state_names.h"
#include "action/runtime/world/action_world.h"

namespace {

// Attack power 0 leaves the base damage as it is, and 120 gives (120 + 120) / 120 = 2 times as
// much.
constexpr float kAttackThatDoublesDamage = 120;
// Defence 60 leaves 60 / (60 + 60), or half.
constexpr float kDefenceThatHalvesDamage = 60;
// Keeps the divisor above zero when defence is negative: -100 would give -40, and 1 is used
// instead.
constexpr float kLeastDefenceDivisor = 1;
constexpr float kBonusPerLevel = 0.1f;
constexpr float kMaxLevelBonus = 0.5f;
constexpr int kHighestCriticalDraw = 1000;
constexpr float kCriticalFactor = 1.5f;
constexpr float kLeastRecoveryTime = 0.05f;

/// Truncates. The bound leaves room to add or subtract two results, whatever the tables hold.
int ToPoints(float amount) {
  constexpr float kBound = 1e9f;
  // The order of the arguments matters for a NaN: it passes through min, and max then gives
  // -kBound, so the cast always has a valid number.
  return static_cast<int>(std::max(-kBound, std::min(amount, kBound)));
}

bool IsOutOfReach(Game::GameObject& target) {
  ActionGame::GetCurrentState current;
  target.SendMsg(current);
  return current.stateName == StateName::kFall || current.stateName == StateName::kDown ||
         current.stateName == StateName::kDead;
}

/// One who has been thrown out of a grab is not reeling: he hits whatever he flies into.
bool IsReeling(Game::GameObject& attacker) {
  ActionGame::GetCurrentState current;
  attacker.SendMsg(current);
  return current.stateName == StateName::kDamage && current.prevStateClass != StateName::kGrabDamage;
}

bool IsIndestructible(const Game::GameObject& object) {
  const CmpStatus* status = object.FindGameComponent<CmpStatus>();
  return status && status->GetDefenceType() == DefenceType::Indestructible;
}

}  // namespace

PUMO_REGISTER(CmpStatus);

void CmpStatus::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&CmpStatus::CheckAttack>();
  Accept<&CmpStatus::OnState>();
  Accept<&CmpStatus::OnChangeAttackInfo>();
  Accept<&CmpStatus::OnUpdateLevel>();
  Accept<&CmpStatus::OnAddStatus>();
}

void CmpStatus::OnState(const ActionGame::NotifyState& message) {
  // The old state must report that it is left before the new one reports that it is entered, or
  // the new id would be wiped.
  if (message.phase == ActionGame::StatePhase::Entered) m_stateId = message.statusIndex;
  if (message.phase == ActionGame::StatePhase::Left) m_stateId = kNoStateId;
}

void CmpStatus::OnChangeAttackInfo(const ActionGame::ChangeAttackInfo& message) { m_attackIndex = message.attackIndex; }

void CmpStatus::OnUpdateLevel(const ActionGame::UpdateLevel& message) {
  if (!message.levelUp) return;
  // The level counts even when no stats come with it; the stats and health then stay as they were.
  m_level = message.level;
  if (!message.status) return;
  SetStatus(StatusTable::Level, *message.status);
  ApplyStatus();
}

void CmpStatus::OnAddStatus(const ActionGame::AddStatus& message) {
  if (!message.status) return;
  // The bonus goes into the base table, so unlike a spell's it outlasts later rebuilds.
  SetStatus(StatusTable::Base, GetStatus(StatusTable::Base) + *message.status);
  ApplyStatus();
}

int CmpStatus::GetMaxHealth() const { return ToPoints(m_current.MaxHealth); }

void CmpStatus::SetHealth(int health) {
  m_health = std::min(health, GetMaxHealth());
  // The check of GetDeath makes SetDeath run once for a death, however often health is set to zero
  // afterwards.
  if (m_health > 0 || GetDeath()) return;
  SetDeath(true);
  m_health = 0;
}

// At 90 of 100, adding 30 gives 10. If the maximum has dropped below the health, the difference is
// negative, and even adding 0 brings health down to the maximum.
void CmpStatus::AddHealth(int amount) { m_health += std::min(amount, GetMaxHealth() - m_health); }

void CmpStatus::ApplyStatus() {
  m_current = GetStatus(StatusTable::Base) + GetStatus(StatusTable::Level) + GetStatus(StatusTable::Item);
  ++m_statusRevision;
  // Must follow the new sum, as the maximum is read from it.
  SetHealth(GetMaxHealth());
}

void CmpStatus::CopyFromOwnerStatus(const Game::GameObject* owner) {
  const CmpStatus* status = owner ? owner->FindGameComponent<CmpStatus>() : nullptr;
  // Only the current status changes, so the next ApplyStatus replaces the copied power.
  if (status) m_current.AttackPower = status->m_current.AttackPower;
}

DefenceType CmpStatus::GetDefenceType() const {
  for (const DefenceType type : {DefenceType::Indestructible, DefenceType::SuperArmor}) {
    if (m_defenceHolds[static_cast<size_t>(type)] > 0) return type;
  }
  return DefenceType::None;
}

void CmpStatus::SetDefenceType(DefenceType type) { ++m_defenceHolds[static_cast<size_t>(type)]; }

void CmpStatus::RemoveDefenceType(DefenceType type) {
  int& holds = m_defenceHolds[static_cast<size_t>(type)];
  // One release too many is ignored; a negative count would swallow the next hold.
  holds = std::max(holds - 1, 0);
}

float CmpStatus::GetSkillStatValue(SkillRate rate, int stateId) const {
  const SkillDataStatus* rates = m_skillRates.Find(stateId == kNoStateId ? m_stateId : stateId);
  // A state without rates gives 0, which leaves the damage unchanged.
  return rates ? rates->Get(rate) : 0;
}

void CmpStatus::AddStateStatus(int stateId, const SkillDataStatus& rates) { m_skillRates.Set(stateId, rates); }

void CmpStatus::RemoveStateStatus(int stateId, const SkillDataStatus& rates) {
  if (SkillDataStatus* held = m_skillRates.Find(stateId)) *held -= rates;
}

void CmpStatus::CheckAttack(const ActionGame::CheckAttack& message) {
  Game::GameObject* target = ActionWorld::FindObject(message.targetId);
  if (!target) return;

  // The first attack id sticks to the actor, so every attack animation opens with a notify that replaces it.
  if (m_attackIndex == kNoAttack) m_attackIndex = message.attackIndex;
  const ResourceManager* resources = ResourceManager::Instance();
  const tAttackInfo* attack =
      resources && m_attackIndex != kNoAttack ? resources->GetAttackInfo(m_attackIndex) : nullptr;
  // This comes before the test for indestructible targets, so a teammate or a fallen target gets
  // no cancel message.
  if (!attack || !CanAttack(*target, *attack)) return;

  // The cancel goes to the target, and the attacker hears of no landed hit.
  if (IsIndestructible(*target)) {
    ActionGame::NotifyAttackCancel cancel;
    cancel.hitPos = message.hitPos;
    cancel.attackerId = Self().GetUniqueId();
    target->SendMsg(cancel);
    return;
  }
  if (target->GetState().wallHit && !attack->CanHitGround) return;

  tDamageCalcResult result;
  if (CalculateDamage(message.targetId, *attack, result)) LandHit(*target, result, message.hitPos);
}

bool CmpStatus::CanAttack(Game::GameObject& target, const tAttackInfo& attack) const {
  // ForceSetTeam names the team to spare. If it is another team, the attack can hit the attacker's
  // own.
  const Team sparedTeam = attack.ForceSetTeam == Team::None ? Self().GetTeam() : attack.ForceSetTeam;
  return target.GetTeam() != sparedTeam && !IsOutOfReach(target) && !IsReeling(Self());
}

void CmpStatus::LandHit(Game::GameObject& target, const tDamageCalcResult& result, const Math::float3& hitPos) const {
  ActionGame::NotifyAttack landed;
  landed.hitPos = hitPos;
  landed.targetId = target.GetUniqueId();
  // The attacker learns of the hit before the target gets the damage, so its handlers run before
  // the target reacts.
  SendToSelf(landed);

  ActionGame::NotifyDamage hit;
  hit.attackerId = Self().GetUniqueId();
  hit.attackIndex = m_attackIndex;
  hit.hitActionType = result.hitActionType;
  hit.recoveryTime = result.recoveryTime;
  hit.damage = result.damage;
  hit.critical = result.critical;
  hit.hitPos = hitPos;
  target.SendMsg(hit);
}

// With attack power 60, base damage 100, no skill rate, a player two levels higher and defence 60,
// the steps give 150, 180 and 90, and a critical hit makes 135.
bool CmpStatus::CalculateDamage(int targetId, const tAttackInfo& attack, tDamageCalcResult& result) const {
  const Game::GameObject* object = ActionWorld::FindObject(targetId);
  const CmpStatus* target = object ? object->FindGameComponent<CmpStatus>() : nullptr;
  if (!target) return false;

  // The result is truncated, so even the order of these steps shows in the numbers.
  float damage = (m_current.AttackPower + kAttackThatDoublesDamage) / kAttackThatDoublesDamage *
                 static_cast<float>(attack.BaseDamage);
  // A rate equal to kPerMille doubles the damage.
  damage += damage * (GetSkillStatValue(SkillRate::AttackPower) / kPerMille);
  damage += damage * GetLevelBonus(*target);
  damage = damage * kDefenceThatHalvesDamage /
           std::max(target->m_current.DefencePower + kDefenceThatHalvesDamage, kLeastDefenceDivisor);

  const int draw = RandomMT::RandomNumberRange(0, kHighestCriticalDraw);
  result.critical = m_current.CriticalStrikeRating >= static_cast<float>(draw);
  if (result.critical) damage *= kCriticalFactor;

  result.damage = ToPoints(damage);
  // An attack with a recovery time of 0 still gets 0.05 seconds.
  result.recoveryTime = std::max(attack.HitRecoveryTime, kLeastRecoveryTime);
  result.hitActionType = attack.HitActionType;
  return true;
}

float CmpStatus::GetLevelBonus(const CmpStatus& target) const {
  // Only the player's own actor gains from levels, and only against a target that has one.
  if (Self().GetUniqueId() != ActionWorld::PlayerId() || target.m_level == kNoLevel) return 0;
  // Three levels above gives 0.3, five or more 0.5. A stronger target brings no penalty.
  return std::clamp(static_cast<float>(m_level - target.m_level) * kBonusPerLevel, 0.0f, kMaxLevelBonus);
}
