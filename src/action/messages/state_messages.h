#pragma once

/// Messages to and from an actor's state machine. A message whose name begins with Get is a question: the receiver
/// writes the reply into it, and the reply keeps its default if nobody answers.

#include "action/data/action_ids.h"
#include "action/data/input_id.h"
#include "framework/game/object_kind.h"
#include "framework/math/float3.h"
#include "framework/messaging/message.h"
#include "framework/util/array.h"
#include "framework/util/string.h"
#include "framework/util/variant.h"

class CmpStateBase;
class CmpStateSkill;

namespace ActionGame {

/// Asks for another state. The change happens at the machine's next update, unless one of higher priority overtakes it.
struct ChangeState : Messaging::MessageOf<ChangeState> {
  int startAction = kNoAction;  ///< None counts as the first.
  Util::String stateName;
  Util::Array<Util::Variant> args;  ///< Named values that the state can read while it enters.
};

/// Asks the current state for another of its actions.
struct ChangeAction : Messaging::MessageOf<ChangeAction> {
  int action = kNoAction;
  Util::Array<Util::Variant> args;  ///< Named values that the action can read while it enters.
};

enum class StatePhase : int {
  None = -1,
  Entered = 0,
  Left = 1,
};

/// A state was entered or left.
struct NotifyState : Messaging::MessageOf<NotifyState> {
  StatePhase phase = StatePhase::None;
  Util::String stateName;
  int statusIndex = kNoStateId;  ///< Selects the skill rates that apply while the state runs.
};

/// Looks a state up by name.
struct GetStateInfo : Messaging::MessageOf<GetStateInfo> {
  Util::String stateName;
  CmpStateBase* state = nullptr;  ///< Reply.
};

/// Asks which state the actor is in.
struct GetCurrentState : Messaging::MessageOf<GetCurrentState> {
  Util::String stateName;         ///< Reply.
  Util::String prevStateClass;    ///< Reply: the class name of the state before it.
  CmpStateBase* state = nullptr;  ///< Reply.
};

/// Asks for all of the actor's skills.
struct GetStateSkill : Messaging::MessageOf<GetStateSkill> {
  Util::Array<CmpStateSkill*> skills;  ///< Reply, in the order of their names.
};

/// Asks for the skill in one slot.
struct GetStateSkillSlotIndex : Messaging::MessageOf<GetStateSkillSlotIndex> {
  int slot = kNoSkillSlot;
  CmpStateBase* state = nullptr;  ///< Reply. It stays null for an empty slot and for one that does not exist.
};

/// Asks an AI whom it is after.
struct GetTarget : Messaging::MessageOf<GetTarget> {
  int targetId = kNoObjectId;  ///< Reply.
};

/// One input of the player. The input manager hands it straight to its listeners.
struct NotifyInput : Messaging::MessageOf<NotifyInput> {
  InputId input = InputId::FreeTouch;
  ENUM_INPUT_TOUCH_TYPE touchType = ENUM_INPUT_TOUCH_TYPE::None;
  Math::float3 pos;
};

/// Sets the move velocity of the running skill.
struct NotifyMove : Messaging::MessageOf<NotifyMove> {
  Math::float3 moveVel;
};

/// Opens or closes the window in which a skill's action may be cut short by the next.
struct NotifySetActionCancel : Messaging::MessageOf<NotifySetActionCancel> {
  bool enable = false;
};

}  // namespace ActionGame
