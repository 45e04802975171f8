#pragma once

/// Keys of the attack and spell tables that mean something to the code, and the marks for "none".

inline constexpr int kNoAttack = -1;
inline constexpr int kNoSpell = -1;

inline constexpr int kSuperArmorSpell = 1001;
inline constexpr int kIndestructibleSpell = 1002;
/// Given to a boss that gets up or is driven into an obstacle, so that it cannot be pinned down for good.
inline constexpr int kBossRecoverySpell = 1003;

/// An actor keeps skill rates per state, under the state's id. Only skill states have one.
inline constexpr int kNoStateId = -1;
/// In place of a state id: every skill state of the actor.
inline constexpr int kAllSkillStates = 1000000;

/// In place of one of a state's numbered actions.
inline constexpr int kNoAction = -1;

/// An actor has six skill slots. The hero's first three hold the skills that he has equipped.
inline constexpr int kNoSkillSlot = -1;
inline constexpr int kAttackSkillSlot = 4;
inline constexpr int kEvadeSkillSlot = 5;
inline constexpr int kSkillSlotCount = 6;

/// How the target of an attack reacts.
enum class HitAction : int {
  None = 0,     ///< It takes the damage and carries on, unless the hit kills it.
  Stagger = 1,  ///< It turns to the attacker and enters its damage state. Any value but None has this effect.
};

/// Which of the two lists of sprite definitions holds a definition.
enum class SpriteDataType : int {
  Invalid = -1,
  Character = 0,
  Object = 1,
};
