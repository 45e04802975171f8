#pragma once

#include "action/data/action_ids.h"
#include "action/data/input_id.h"
#include "action/runtime/components/cmp_base.h"
#include "action/runtime/states/state_names.h"
#include "framework/game/object_kind.h"
#include "framework/util/array.h"
#include "framework/util/string.h"

#include <optional>

class CmpStateManager;

/// Decides between the changes of state that are asked for in one frame. The current state's plays no part.
enum class StatePriority : int {
  Lowest = 0,
  Normal = 3,
  Urgent = 5,
};

/// An animation that a state plays, and how: one that the code names, with its line, or one that a row of a table
/// names.
struct PlayedAnim {
  PlayedAnim() = default;
  PlayedAnim(const AnimationName& named) : name(named.name), use(named.use), namedAt(named.namedAt) {}
  explicit PlayedAnim(const Util::String& written, AnimUse how = {}) : name(written), use(how) {}
  bool operator==(const PlayedAnim& other) const { return name == other.name; }

  Util::String name;
  AnimUse use;
  std::optional<Engine::CodeLine> namedAt;  ///< Nothing for a name that a table gives.
};

/// One thing that an actor can be doing. A state either plays one animation, or runs through numbered actions.
///
/// It is a component of the actor, so the messages that a subclass accepts reach it whether it is current or not.
class CmpStateBase : public CmpBase {
  PUMO_CLASS(CmpStateBase, CmpBase);

 public:
  /// The name under which a row of a table sets `AnimName`.
  static constexpr const char* kAnimNameField = "AnimName";
  static void DefineProperties(Property::PropertyData& table);

  void OnDeactivate() override;

  /// Runs once, when the state is registered and its properties have been set. Overrides call this first.
  virtual void InitState();

  // Overrides of OnEnter and OnExit call these, which enter and leave the action and tell the actor.
  virtual void OnEnter();
  virtual void OnExit();
  virtual void OnUpdate(float /*dt*/) {}

  // For a state with actions.
  virtual void EnterAction(int /*action*/) {}
  virtual void ExitAction(int /*action*/) {}
  virtual void UpdateAction(int /*action*/, float /*dt*/) {}

  // What the manager passes on to the current state.
  virtual void MsgAnimEnd(const Util::String& animName);
  virtual void MsgProcessInput(InputId /*input*/, ENUM_INPUT_TOUCH_TYPE /*touch*/, Math::float3 /*pos*/) {}

  /// The animations that it plays by name on an actor of that team, as `InitState` leaves it: a rig that lacks one
  /// leaves the actor in the state for ever. By default the `AnimName`, if any.
  virtual Util::Array<PlayedAnim> GetPlayedAnims(Team team) const;

  const Util::String& GetStateName() const { return m_stateName; }
  /// The key under which the status keeps this state's skill rates.
  int GetStateId() const { return m_stateId; }
  void SetStateId(int id) { m_stateId = id; }
  StatePriority GetPriority() const { return m_priority; }
  bool HasActions() const { return m_hasActions; }
  /// From just before OnEnter until just after OnExit.
  bool IsCurrent() const { return m_isCurrent; }

  void SetStateMgr(CmpStateManager* manager) { m_manager = manager; }
  const Math::float3& GetMoveVel() const { return m_moveVel; }
  void SetMoveVel(const Math::float3& velocity) { m_moveVel = velocity; }
  void PlayAnim(const Util::String& name, bool restart = true) const;

  /// Played on entering, unless the state has actions.
  Util::String AnimName;

 protected:
  CmpStateManager& StateMgr() const { return *m_manager; }
  /// Makes it the state's animation, and plays it from the start.
  void SwitchAnim(const AnimationName& name);
  /// Makes it the state's animation, as the code names it; a row of a table may name another.
  void SetAnimName(const AnimationName& name);
  /// The `AnimName`, with the line of code that names it, if the code does. One that a table gives is played as the
  /// code's would be; without that, its end is awaited if it leads back to the default state.
  PlayedAnim PlayedAnimName() const;

  /// It registers under this name, so a constructor sets it.
  Util::String m_stateName;
  StatePriority m_priority = StatePriority::Normal;
  bool m_hasActions = false;
  /// The end of an animation leads back to the default state.
  bool m_returnsToDefault = false;
  /// Entering starts the animation again even if it is the one playing.
  bool m_restartsAnim = true;

 private:
  friend class CmpStateManager;

  CmpStateManager* m_manager = nullptr;
  int m_stateId = kNoStateId;
  bool m_isCurrent = false;
  AnimationName m_codeAnim{nullptr};
  Math::float3 m_moveVel;
};
