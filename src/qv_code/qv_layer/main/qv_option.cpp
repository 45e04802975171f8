#include "qv_code/qv_layer/main/qv_option.h"

#include "action/messages/menu_messages.h"
#include "action/messages/system_messages.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/platform_bridge.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"

namespace {

// The items of a switch.
constexpr int kOff = 0;
constexpr int kOn = 1;

const bool kRegistered = Engine::registerLoader<qvOption>("qvCCBLayerOptionLoader");

void ApplySettings() {
  UserConfig().SaveUserConfig();
  Sounds().loadConfig();
}

void SetMuted(bool qvUserConfig::*setting, const Engine::MenuItemToggle& toggle) {
  UserConfig().*setting = toggle.getSelectedIndex() == kOff;
  ApplySettings();
}

}  // namespace

void qvOption::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("BtnMenu", m_switches);
  bind.Member("BtnCheckBGMOff", m_musicButtons.off);
  bind.Member("BtnCheckBGMOn", m_musicButtons.on);
  bind.Member("BtnCheckFXOff", m_effectButtons.off);
  bind.Member("BtnCheckFXOn", m_effectButtons.on);
  bind.Member("txtUID", m_userId);
  bind.Member("btnFacebook", m_saveButton);
  bind.Member("btnGoogle", m_signInButton);
  bind.Member("btnSignout", m_signOutButton);
  bind.Member("btnYes", m_confirmButton);
  bind.Selector("onYes", &qvOption::onYes);
  bind.Selector("onClose", &qvOption::onClose);
  bind.Selector("onSyncFacebook", &qvOption::onSyncSave);
  bind.Selector("onSyncGoogle", &PlatformBridge::PlatformSignIn);
  // A local account cannot be signed out of, so that button stays hidden.
  bind.Selector("onSignOut", [] {});
}

void qvOption::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  AddSwitch("onBGM", m_musicButtons, &qvUserConfig::IsMuteBGM);
  AddSwitch("onFX", m_effectButtons, &qvUserConfig::IsMuteFX);
  ShowSignedIn(PlatformBridge::IsPlatformSync());
  m_userId->setString("UID : " + Account().GetUID());
}

bool qvOption::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  using ActionGame::NotifyPlatform;
  if (const auto* notice = message->As<NotifyPlatform>()) {
    const bool hasCloudCopy = notice->action == NotifyPlatform::kLoadData;
    if (hasCloudCopy || notice->action == NotifyPlatform::kSignIn) ShowSignedIn(true);
    if (hasCloudCopy) qvUtilManager::ShowCommonPopup(Popup::ConfirmCloudLoad);
  } else if (const auto* reply = message->As<ActionGame::NotifyPopupReturn>()) {
    if (reply->popupId == Popup::ConfirmCloudLoad && reply->answer == PopupAnswer::Yes) PlatformBridge::PlatformLoad();
  }
  return false;
}

void qvOption::AddSwitch(const char* name, SwitchButtons buttons, bool qvUserConfig::*isMuted) {
  const Engine::Vec2 place = buttons.off->getPosition();
  auto* toggle = Engine::MenuItemToggle::create(
      [isMuted](Engine::Ref* sender) { SetMuted(isMuted, *static_cast<Engine::MenuItemToggle*>(sender)); },
      {buttons.off, buttons.on});
  toggle->setSelectorName(name);
  toggle->setSelectedIndex(UserConfig().*isMuted ? kOff : kOn);
  toggle->setPosition(place);
  m_switches->addChild(toggle);
}

void qvOption::ShowSignedIn(bool signedIn) {
  m_signInButton->setEnabled(!signedIn);
  m_saveButton->setEnabled(signedIn);
}

void qvOption::onYes() {
  ApplySettings();
  setVisible(false);
}

void qvOption::onSyncSave() {
  // A record that cannot be written leaves the text empty, which the platform answers as a failure.
  Util::String json;
  qvUtilManager::WriteJsonToString(json, &PlayerRecord());
  PlatformBridge::PlatformSave(json);
}
