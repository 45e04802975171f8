#pragma once

#include "action/messages/status_messages.h"
#include "action/runtime/components/cmp_controller.h"

/// The player's hand on the hero. It walks him, starts his skills, and has him grab the enemies that he bumps into. It
/// also counts the hits that he lands and takes, and keeps his health in the player record.
///
/// Input counts here only while he stands or walks. During a skill it is the skill's.
class qvCmpPlayerController : public CmpController {
  PUMO_CLASS(qvCmpPlayerController, CmpController);

 public:
  void SetupAcceptedMessages() override;
  /// Also takes the input that the input manager hands to its listeners.
  void HandleMessage(const SmartPtr<Messaging::Message>& message) override;
  void OnStart() override;
  void OnFrame() override;

  void ProcessInput(InputId input, ENUM_INPUT_TOUCH_TYPE touch, Math::float3 pos) override;
  void ProcessDamage(const ActionGame::NotifyDamage& message) override;
  void ProcessHitObject(const ActionGame::HitObject& message) override;
  virtual void ProcessAttack(const ActionGame::NotifyAttack& message);

 protected:
  void OnHealthLost(ActionGame::UINotifyDamage& notice) override;

 private:
  void OnHealed(const ActionGame::NotifyUpdateInfo& message);

  bool IsFreeToAct() const;
  void Steer(InputId direction, ENUM_INPUT_TOUCH_TYPE touch);
  void Walk(InputId direction);
  void UseSkill(int slot);

  bool IsReadyToGrab() const;
  bool CanGrab(const Game::GameObject& other) const;
};
