#pragma once

#include <array>

#include "action/data/attack_info.h"
#include "action/data/data_status.h"
#include "action/messages/combat_messages.h"
#include "action/messages/state_messages.h"
#include "action/messages/status_messages.h"
#include "action/runtime/components/cmp_base.h"

/// The three status blocks whose sum an actor fights with.
enum class StatusTable : int {
  Base = 0,
  Level = 1,
  Item = 2,
};

enum class DefenceType : int {
  None = 0,
  SuperArmor = 1,      ///< Hits hurt, but do not interrupt.
  Indestructible = 2,  ///< Hits are cancelled.
};

struct tDamageCalcResult {
  HitAction hitActionType = HitAction::None;
  float recoveryTime = 0;  ///< Seconds.
  int damage = 0;
  bool critical = false;
};

/// An actor's numbers: health, level, stats, skill rates and defences. On the attacker it also judges each overlap that
/// the collision finds, and works out the damage.
class CmpStatus : public CmpBase {
  PUMO_CLASS(CmpStatus, CmpBase);

 public:
  static constexpr int kNoLevel = -1;
  static constexpr int kNoCharacter = -1;
  static constexpr std::array kTables{StatusTable::Base, StatusTable::Level, StatusTable::Item};

  void SetupAcceptedMessages() override;

  // Who it is.
  /// The key of its row in the character table.
  int GetCharIndex() const { return m_charIndex; }
  void SetCharIndex(int key) { m_charIndex = key; }
  int GetLevel() const { return m_level; }
  void SetLevel(int level) { m_level = level; }

  // Health never rises above the maximum. Death comes with SetHealth, and no healing undoes it.
  int GetHealth() const { return m_health; }
  int GetMaxHealth() const;
  void SetHealth(int health);
  void AddHealth(int amount);
  virtual bool GetDeath() const { return m_dead; }
  virtual void SetDeath(bool dead) { m_dead = dead; }

  // Stats.
  const DataStatus& GetStatus(StatusTable table) const { return m_tables[static_cast<size_t>(table)]; }
  /// It counts from the next ApplyStatus on.
  void SetStatus(StatusTable table, const DataStatus& status) { m_tables[static_cast<size_t>(table)] = status; }
  /// Rebuilds the current status from the tables and heals fully. What spells had added to the stats is lost.
  void ApplyStatus();
  /// Changes with every ApplyStatus, which tells a spell whether its bonus is still there to take back.
  int GetStatusRevision() const { return m_statusRevision; }
  DataStatus& GetCurStatus() { return m_current; }
  const DataStatus& GetCurStatus() const { return m_current; }
  float GetCurStatus(Stat stat) const { return m_current.Get(stat); }
  /// A projectile hits with its shooter's attack power.
  void CopyFromOwnerStatus(const Game::GameObject* owner);

  // Defences are counted, so one lasts until its last holder lets go. Indestructible outranks super armour.
  DefenceType GetDefenceType() const;
  void SetDefenceType(DefenceType type);
  void RemoveDefenceType(DefenceType type);

  // Skill rates, kept for each state.
  /// Without a state id, that of the state the actor is in.
  float GetSkillStatValue(SkillRate rate, int stateId = kNoStateId) const;
  /// Replaces the rates that the state had.
  void AddStateStatus(int stateId, const SkillDataStatus& rates);
  void RemoveStateStatus(int stateId, const SkillDataStatus& rates);

  // Attacking.
  virtual void CheckAttack(const ActionGame::CheckAttack& message);
  /// False when the target is gone or has no status.
  bool CalculateDamage(int targetId, const tAttackInfo& attack, tDamageCalcResult& result) const;

 private:
  void OnState(const ActionGame::NotifyState& message);
  void OnChangeAttackInfo(const ActionGame::ChangeAttackInfo& message);
  void OnUpdateLevel(const ActionGame::UpdateLevel& message);
  void OnAddStatus(const ActionGame::AddStatus& message);

  bool CanAttack(Game::GameObject& target, const tAttackInfo& attack) const;
  void LandHit(Game::GameObject& target, const tDamageCalcResult& result, const Math::float3& hitPos) const;
  float GetLevelBonus(const CmpStatus& target) const;

  int m_charIndex = kNoCharacter;
  int m_level = kNoLevel;
  int m_health = 0;
  bool m_dead = false;

  std::array<DataStatus, kTables.size()> m_tables;
  DataStatus m_current;
  int m_statusRevision = 0;
  std::array<int, static_cast<size_t>(DefenceType::Indestructible) + 1> m_defenceHolds{};

  Util::Map<int, SkillDataStatus> m_skillRates;
  int m_stateId = kNoStateId;
  int m_attackIndex = kNoAttack;
};
