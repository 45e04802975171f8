#pragma once

#include "action/messages/state_messages.h"
#include "action/runtime/states/cmp_state_base.h"
#include "framework/util/map.h"

enum class CoolState : int {
  InUse = 0,  ///< It will start to cool when it is left.
  Ready = 1,
  Cooling = 2,
};

/// The base of every skill: a state that sits in one of the actor's skill slots and has to cool down between uses.
/// It registers under its SkillName, and returns to the default state when its animation ends.
class CmpStateSkill : public CmpStateBase {
  PUMO_CLASS(CmpStateSkill, CmpStateBase);

 public:
  /// The name under which a row of a table sets `SkillRange`.
  static constexpr const char* kSkillRangeField = "SkillRange";
  static void DefineProperties(Property::PropertyData& table);

  void SetupAcceptedMessages() override;
  void OnStart() override;

  void InitState() override;
  /// Enters the first action, and only then stops the actor and forgets the presses so far.
  void OnEnter() override;
  void OnExit() override;
  void MsgProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) override;

  // Cooling. It runs on game time: slow motion slows it, hit-stop does not.
  CoolState GetCoolState() const { return m_coolState; }
  bool IsReady() const { return m_coolState == CoolState::Ready; }
  /// Seconds of CoolTime that have passed.
  float GetCoolElapsed() const { return m_coolElapsed; }
  void UpdateCooltime();

  // What the skill's level brings.
  int GetSkillLevel() const { return m_skillLevel; }
  void SetSkillLevel(int level) { m_skillLevel = level; }
  /// Cast on the actor when it starts, with this skill as the target of its rates.
  int GetPassiveSpell() const { return m_passiveSpell; }
  void SetPassiveSpell(int spellIndex) { m_passiveSpell = spellIndex; }

  // For chaining actions.
  /// Whether that input was pressed during this use of the skill, at most `window` seconds ago.
  bool IsPendingInput(InputId input, float window) const;
  /// The animation allows the action to be cut short.
  bool CanCancelAction() const { return m_canCancelAction; }
  bool IsAIControl() const;

  Util::String SkillName;
  Util::String SkillIconName;
  int SkillSlot = kNoSkillSlot;
  float CoolTime = 0;    ///< Seconds.
  float SkillRange = 0;  ///< The AI uses it on targets nearer than this.
  bool IsTargetToSameTeam = false;

 protected:
  /// It starts to cool when it is left, not when it is entered.
  bool m_coolsFromExit = false;
  /// Entering stops the actor.
  bool m_stopsOnUse = true;

 private:
  void OnSetActionCancel(const ActionGame::NotifySetActionCancel& message);
  void ResetCooling(CoolState state);

  int m_skillLevel = 0;
  int m_passiveSpell = kNoSpell;
  CoolState m_coolState = CoolState::InUse;
  float m_coolElapsed = 0;
  Util::Map<InputId, float> m_pressTimes;
  bool m_canCancelAction = false;
};
