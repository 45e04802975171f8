/*
 * Runs the options popup: two mute switches, and the sign-in that stands before the cloud copy.
 * Once the layout is bound, each pair of buttons becomes one toggle, set from the user config. A
 * tap on a toggle writes its mute flag into that config, saves it and has the sound manager load
 * its settings again. Sign-in and loading are only requested from the platform bridge here; what
 * came of them arrives later as messages in HandleMessage.
 */
#include "qv_code/qv_layer/main/qv_option.h"

#include "action/messages/menu_messages.h"
#include "action/messages/system_messages.h"
#include "framework/io/log.h"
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
// Both values are positions in the item list that AddSwitch gives to the toggle, {off, on}, so the
// list and these constants must change together.
constexpr int kOn = 1;

const bool kRegistered = Engine::registerLoader<qvOption>("qvCCBLayerOptionLoader");

void ApplySettings() {
  UserConfig().SaveUserConfig();
  Sounds().loadConfig();
}

// The flag is the inverse of the switch: item 0 means muted, item 1 means audible. `isMuted`
// refers to the field in the user config itself, so the assignment has to come before
// ApplySettings saves it. A null sender or one that is no toggle is logged and changes nothing.
void FollowSwitch(bool& isMuted, const Engine::Ref* sender) {
  const auto* toggle = dynamic_cast<const Engine::MenuItemToggle*>(sender);
  if (!toggle) return g_error("qvOption - a switch of the options is no toggle\n");
  isMuted = toggle->getSelectedIndex() == kOff;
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
  bind.Selector("onSyncGoogle", &qvOption::onSyncGoogle);
  bind.Selector("onSignOut", &qvOption::onSignOut);
}

void qvOption::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  AddSwitch("onBGM", &onBGM, m_musicButtons, UserConfig().IsMuteBGM);
  AddSwitch("onFX", &onFX, m_effectButtons, UserConfig().IsMuteFX);
  ShowSignedIn(PlatformBridge::IsPlatformSync());
  m_userId->setString("UID : " + Account().GetUID());
}

bool qvOption::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  using ActionGame::NotifyPlatform;
  // Either notice proves that the player is signed in, but only kLoadData leads to the question.
  // Nothing is loaded until the answer comes in as a second message.
  if (const auto* notice = message->As<NotifyPlatform>()) {
    const bool hasCloudCopy = notice->action == NotifyPlatform::kLoadData;
    if (hasCloudCopy || notice->action == NotifyPlatform::kSignIn) ShowSignedIn(true);
    if (hasCloudCopy) qvUtilManager::ShowCommonPopup(Popup::ConfirmCloudLoad);
  } else if (const auto* reply = message->As<ActionGame::NotifyPopupReturn>()) {
    // The popup's id is compared as well as the answer, or a Yes to some other question would load
    // the cloud copy.
    if (reply->popupId == Popup::ConfirmCloudLoad && reply->answer == PopupAnswer::Yes) PlatformBridge::PlatformLoad();
  }
  return false;
}

void qvOption::AddSwitch(const char* name, void (*handler)(Engine::Ref*), SwitchButtons buttons, bool isMuted) {
  // Read before the buttons become items of the toggle, so that the toggle stands where the layout
  // had the off button.
  const Engine::Vec2 place = buttons.off->getPosition();
  auto* toggle = Engine::MenuItemToggle::create(handler, {buttons.off, buttons.on});
  toggle->setSelectorName(name);
  toggle->setSelectedIndex(isMuted ? kOff : kOn);
  toggle->setPosition(place);
  m_switches->addChild(toggle);
}

void qvOption::ShowSignedIn(bool signedIn) {
  // Exactly one of the two buttons is enabled at a time, so saving needs a sign-in first.
  m_signInButton->setEnabled(!signedIn);
  m_saveButton->setEnabled(signedIn);
}

void qvOption::onBGM(Engine::Ref* toggle) { FollowSwitch(UserConfig().IsMuteBGM, toggle); }
void qvOption::onFX(Engine::Ref* toggle) { FollowSwitch(UserConfig().IsMuteFX, toggle); }

void qvOption::onYes() {
  // Each tap on a switch has been applied already; this applies the same state once more before
  // the popup hides.
  ApplySettings();
  setVisible(false);
}

void qvOption::onSyncGoogle() { PlatformBridge::PlatformSignIn(); }

void qvOption::onSyncSave() {
  // A record that cannot be written leaves the text empty, which the platform answers as a failure.
  Util::String json;
  qvUtilManager::WriteJsonToString(json, &PlayerRecord());
  PlatformBridge::PlatformSave(json);
}
