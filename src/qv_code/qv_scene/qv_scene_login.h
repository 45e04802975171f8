#pragma once

#include "action/messages/menu_messages.h"
#include "action/messages/system_messages.h"
#include "framework/game/micro_state_machine.h"
#include "qv_code/qv_scene/qv_scene_base.h"

/// The first screen: the maker's logo, once in a run, and the title. From there a new player goes to the tutorial, and
/// any other is logged in and goes to the main menu. The intro and a restored cloud copy come back here.
class qvSceneLogin : public qvSceneBase {
  PUMO_CLASS(qvSceneLogin, qvSceneBase);

 public:
  void SetupAcceptedMessages() override;
  void OnEnter(const Util::String& from) override;
  void Update(float dt) override;

 private:
  void OnLoginStep(const ActionGame::NotifyLogin& notice);
  void OnPopupAnswered(const ActionGame::NotifyPopupReturn& reply);

  SmartPtr<MicroStateMachine> m_splash;
  bool m_hasShownMaker = false;
};
