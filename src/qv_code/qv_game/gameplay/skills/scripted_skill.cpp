/*
 * Plays a skill as numbered steps, which are the state manager's actions. GoToStep asks the
 * manager for an action, EnterAction applies that step's speed limit, velocity and animation, and
 * MsgAnimEnd moves on to the next.
 */
#include "qv_code/qv_game/gameplay/skills/scripted_skill.h"

#include "action/runtime/states/cmp_state_manager.h"
#include "action/runtime/states/state_names.h"

PUMO_REGISTER(ScriptedSkill);

ScriptedSkill::ScriptedSkill(const SkillScript& script) : m_script(script) {
  m_hasActions = !script.steps.empty();
  m_stopsOnUse = !script.keepsMomentum;
}

void ScriptedSkill::OnEnter() {
  Super::OnEnter();
  if (m_script.topSpeed) SelfState().maxVelocity.x = *m_script.topSpeed;
}

void ScriptedSkill::EnterAction(int action) {
  // A number outside the script ends the skill, and without steps that is any number.
  if (action < 0 || action >= std::ssize(m_script.steps)) return Finish();
  const SkillStep& step = m_script.steps[action];
  if (step.topSpeed) SelfState().maxVelocity.x = *step.topSpeed;
  if (step.velocity) SelfState().velocity = *step.velocity;
  if (step.anim.name) SwitchAnim(step.anim);
}

void ScriptedSkill::MsgAnimEnd(const Util::String& animName) {
  // Of three steps, step 1 leads to step 2, as 2 < 3; after step 2 the base class decides, as it
  // does for a skill without steps.
  if (CurrentStep() + 1 < std::ssize(m_script.steps)) {
    GoToStep(CurrentStep() + 1);
  } else {
    Super::MsgAnimEnd(animName);
  }
}

Util::Array<PlayedAnim> ScriptedSkill::GetPlayedAnims(Team team) const {
  if (m_script.steps.empty()) return Super::GetPlayedAnims(team);
  Util::Array<PlayedAnim> names;
  for (const SkillStep& step : m_script.steps) {
    if (step.anim.name) names.Append(step.anim);
  }
  return names;
}

int ScriptedSkill::CurrentStep() const { return StateMgr().GetCurrentAction(); }

void ScriptedSkill::GoToStep(int step) const { StateMgr().ChangeAction(step); }

void ScriptedSkill::Finish() const { StateMgr().ChangeState(StateName::kMove); }
