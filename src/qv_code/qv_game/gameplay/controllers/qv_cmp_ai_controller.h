#pragma once

#include <functional>
#include <optional>

#include "action/messages/stage_messages.h"
#include "action/messages/state_messages.h"
#include "action/runtime/components/cmp_controller.h"
#include "framework/game/micro_state_machine.h"
#include "qv_code/qv_game/gameplay/ai/ai_memory.h"
#include "qv_code/qv_game/gameplay/characters.h"

/// Why no skill was chosen for a target.
enum class SkillCheck : int {
  NothingDrawn = 0,  ///< Those in range are all in slots that the AI does not draw from.
  NoSkills = 1,
  NoneReady = 2,
  OutOfRange = 4,
};

/// The skill drawn for a target, or why there is none.
struct SkillChoice {
  std::optional<std::reference_wrapper<const CmpStateSkill>> skill;
  SkillCheck miss = SkillCheck::NothingDrawn;  ///< Only without a skill.
};

/// The mind of a monster or a boss. It runs the AI states, finds them targets and skills, and turns on whoever hits or
/// touches it. It does not think while the actor is hit, held, down, spawning or dead, and then starts over.
class qvCmpAIController : public CmpController {
  PUMO_CLASS(qvCmpAIController, CmpController);

 public:
  void SetupAcceptedMessages() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  void ProcessDamage(const ActionGame::NotifyDamage& message) override;
  void ProcessHitObject(const ActionGame::HitObject& message) override;

  // From activation on.
  AIMemory& GetMemory() const { return *m_memory; }
  const MicroStateMachine& GetStateMachine() const { return *m_machine; }

  // Targets, by unique id; `kNoObjectId` is none.
  /// Any character nearer than `range`, at random. A positive `side` looks only right, a negative one only left.
  int FindTarget(float range, Allegiance allegiance, int side = 0) const;
  /// The target that it has, or else a new one in sight.
  int CheckTarget();

  // Skills.
  const Util::Array<CmpStateSkill*>& GetSkills() const;
  /// Draws one of the ready skills that reach the target. Attack range and sight follow the last ready one.
  SkillChoice CheckSkill(const Game::GameObject& target);

  // The breather between attacks, of half a second to a second.
  void SetSleep();
  bool IsSleep() const;

 protected:
  /// Sets the ranges and whatever else this kind of fighter starts with.
  virtual void PrepareMemory();
  /// Null for a fighter without one.
  const CmpStateSkill* GetBasicAttack() const;

 private:
  void OnGetTarget(ActionGame::GetTarget& request) const;
  void OnState(const ActionGame::NotifyState& message);
  void OnDead(const ActionGame::NotifyDead& message);
  void SetRangesFor(const CmpStateSkill& skill);
  void TurnOnOpponent(const Game::GameObject& other);

  SmartPtr<AIMemory> m_memory;
  SmartPtr<MicroStateMachine> m_machine;
  /// Seconds on the game clock before which a new fighter does not think.
  static constexpr float kFirstWakeTime = 1;
  float m_sleepUntil = kFirstWakeTime;  ///< On the game clock.
};
