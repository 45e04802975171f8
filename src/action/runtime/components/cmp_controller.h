#pragma once

#include "action/data/input_id.h"
#include "action/messages/collision_messages.h"
#include "action/messages/combat_messages.h"
#include "action/messages/hud_messages.h"
#include "action/runtime/components/cmp_base.h"
#include "action/runtime/components/hit_box.h"
#include "framework/util/string.h"

class CmpStatus;
class tAttackInfo;

/// Moves an object and takes its hits. Every frame it works gravity and acceleration into the velocity and reports the
/// bodies that it runs into. The controllers of the hero and of the AI add a will to it.
class CmpController : public CmpBase {
  PUMO_CLASS(CmpController, CmpBase);

 public:
  /// Pixels per second squared.
  static constexpr float kDefaultGravity = 1400;

  void SetupAcceptedMessages() override;
  void SetupCallbacks() override;
  void OnFrame() override;

  // What a subclass reacts to. Input arrives only if the subclass accepts NotifyInput and passes it on.
  virtual void ProcessInput(InputId /*input*/, ENUM_INPUT_TOUCH_TYPE /*touch*/, Math::float3 /*pos*/) {}
  /// Effect, health, notices, sound and hit-stop, and then the damage state unless the actor stands firm.
  virtual void ProcessDamage(const ActionGame::NotifyDamage& message);
  virtual void ProcessHitObject(const ActionGame::HitObject& /*message*/) {}
  /// Whether an actor in that state cannot act: it is hit, held, down, spawning or dead.
  virtual bool IsInvalidState(const Util::String& stateName) const;

  /// The name of the actor's state, as of this component's last frame in a running stage.
  const Util::String& GetCurrentState() const { return m_stateName; }
  int GetTargetId() const { return m_targetId; }
  void SetTargetId(int uniqueId) { m_targetId = uniqueId; }

  // Turning the actor the way that leads from one place, or object, to another. True is left.
  bool DecideFlipX(const Math::float3& from, const Math::float3& to);
  /// False, without a turn, when either is gone.
  bool DecideFlipX(int fromId, int toId);

  // Getting into position.
  bool IsAttackable(int targetId) const;
  /// The spot in front of the target, on this actor's side.
  Math::float3 CalcProperTargetPos(int targetId) const;
  /// Steps back out of an opponent's body, so that the coming attack lands in front of it. Always true.
  bool CalcAutoAttackRange();

 protected:
  /// A hit has lowered the health. The notice, which may be changed, then goes to the scene and to the stage.
  virtual void OnHealthLost(ActionGame::UINotifyDamage& /*notice*/) {}
  /// Tells the scene and then the stage.
  static void ReportHealth(ActionGame::UINotifyDamage& notice);

  void SetHovering(bool hovering) { m_hovering = hovering; }
  /// Whether it reports the bodies that it runs into.
  void SetBlocking(bool blocking) { m_blocking = blocking; }

 private:
  static constexpr float kHoverSpeed = 100;

  void OnChangeGravity(const ActionGame::NotifyChangeGravity& message);

  // Moving.
  void UpdateHover(float dt);
  Math::float3 GetNextVelocity(float dt) const;
  void MoveFreely(const Math::float3& step);
  void ReportContacts(const HitBox& sweptBox);
  template <class Visit>
  void ForEachOpposingBody(const HitBox& area, Visit visit) const;

  // Taking a hit.
  void LoseHealth(CmpStatus& status, const ActionGame::NotifyDamage& hit);
  void Stagger(const Game::GameObject* attacker, const tAttackInfo& attack, const ActionGame::NotifyDamage& hit);

  int m_targetId = kNoObjectId;
  Util::String m_stateName;
  bool m_blocking = true;
  bool m_hovering = false;
  float m_hoverSpeed = kHoverSpeed;
  float m_gravity = kDefaultGravity;
};
