/*
 * Leads from the start of the game to the tutorial or the main menu. A small state machine shows
 * the pictures by time and then starts the account's work; from there on, messages drive the
 * scene. A login notice starts the next account step, changes the state or asks the player through
 * a popup, whose answer comes back as a message too. A sign-in or loaded data leads to another
 * Login call, and the Login notice opens the main menu.
 */
#include "qv_code/qv_scene/qv_scene_login.h"

#include <utility>

#include "framework/io/fixed_file.h"
#include "platform/engine/actions.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"
#include "platform/host/display.h"
#include "qv_code/qv_game/managers/platform_bridge.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/player/qv_user_config.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

/// The maker's logo takes this long to fade in, to stay and to fade out.
constexpr float kMakerStepSeconds = 0.5f;
// Three steps of 0.5 s make 1.5 s, the length of the logo's action sequence, so the title follows
// as the logo removes itself.
constexpr float kMakerSeconds = 3 * kMakerStepSeconds;
constexpr float kTitleSeconds = 0.5f;
const IO::FixedFile kMakerLogo{IO::FixedFile::Picture, "kelvologo.png"};
const IO::FixedFile kTitle{IO::FixedFile::Picture, "base/intro_pumo.png"};

/// In the middle of the screen. Null when there is no such picture.
Engine::Sprite* ShowPicture(const char* file) {
  Engine::Sprite* picture = Engine::Sprite::create(file);
  if (picture) picture->setPosition(Engine::kDesignSize.center());
  qvSceneBase::Current()->GetLayerBase()->addChild(picture);
  return picture;
}

void Quit() { Engine::Director::instance().end(); }

void OpenStorePage() {
  const Util::String url = PlatformBridge::GetGameURL();
  // Without an address there is no page to show, so the game ends; otherwise it is left running.
  if (url.IsEmpty()) return Quit();
  Host::openUrl(url.Str());
}

void SignInAs(const Util::String& nickname) {
  // An empty name asks again and changes nothing; any other is stored before SignIn starts.
  if (nickname.IsEmpty()) return qvUtilManager::ShowCommonPopup(Popup::EnterName);
  PlayerRecord().Nickname = nickname;
  Account().SignIn();
}

void LogInOrAskForName() {
  if (Account().IsFirstLogin()) return qvUtilManager::ShowCommonPopup(Popup::EnterName);
  Account().Login();
}

}  // namespace

class SplashState_Login : public MicroState {
  PUMO_CLASS(SplashState_Login, MicroState);

 public:
  void OnEnter() override {
    if (!UserConfig().ClearTutorial) return Screen::ChangeTo(SceneName::kTutorial);
    // A first login has to sign in; the SignIn notice then calls Login in its turn.
    Account().IsFirstLogin() ? Account().SignIn() : Account().Login();
  }
};

/// Waits for the account's server to accept this version of the game.
class SplashState_Check : public MicroState {
  PUMO_CLASS(SplashState_Check, MicroState);

 public:
  void OnEnter() override { Account().RequestConfig(); }
};

class SplashState_Logo : public MicroState {
  PUMO_CLASS(SplashState_Logo, MicroState);

 public:
  void OnEnter() override { ShowPicture(kTitle.Name()); }
  void OnUpdate(float) override {
    if (GetStateMachine()->GetStateTime() >= kTitleSeconds) GetStateMachine()->ChangeState<SplashState_Login>();
  }
};

class SplashState_Company : public MicroState {
  PUMO_CLASS(SplashState_Company, MicroState);

 public:
  void OnEnter() override {
    using namespace Engine;
    Sprite* logo = ShowPicture(kMakerLogo.Name());
    // OnUpdate goes by the state's time and not by this action, so without a picture the title
    // still follows after 1.5 s.
    if (!logo) return;
    logo->setOpacity(0);
    logo->runAction(Sequence::create({FadeIn::create(kMakerStepSeconds), DelayTime::create(kMakerStepSeconds),
                                      FadeOut::create(kMakerStepSeconds), RemoveSelf::create()}));
  }
  void OnUpdate(float) override {
    if (GetStateMachine()->GetStateTime() >= kMakerSeconds) GetStateMachine()->ChangeState<SplashState_Logo>();
  }
};

PUMO_REGISTER(SplashState_Company);
PUMO_REGISTER(SplashState_Logo);
PUMO_REGISTER(SplashState_Check);
PUMO_REGISTER(SplashState_Login);
PUMO_REGISTER(qvSceneLogin);

void qvSceneLogin::SetupAcceptedMessages() {
  Super::SetupAcceptedMessages();
  Accept<&qvSceneLogin::OnLoginStep>();
  Accept<&qvSceneLogin::OnPopupAnswered>();
}

void qvSceneLogin::OnEnter(const Util::String& from) {
  EnterScreen(from).CreateCCBLayer();
  m_splash = MicroStateMachine::Create();
  m_splash->AddStates<SplashState_Company, SplashState_Logo, SplashState_Check, SplashState_Login>();
  // The first visit finds false and gets the logo; each later one starts with the title. The
  // machine is made anew on each visit, but this flag stays with the scene.
  if (std::exchange(m_hasShownMaker, true)) {
    m_splash->ChangeState<SplashState_Logo>();
  } else {
    m_splash->ChangeState<SplashState_Company>();
  }
}

void qvSceneLogin::Update(float dt) {
  Super::Update(dt);
  m_splash->UpdateState(dt);
}

void qvSceneLogin::OnLoginStep(const ActionGame::NotifyLogin& notice) {
  using ActionGame::LoginStep;
  switch (notice.step) {
    case LoginStep::Check:
      if (!notice.success) return qvUtilManager::ShowCommonPopup(Popup::UpdateRequired);
      return m_splash->ChangeState<SplashState_Login>();
    case LoginStep::SignIn:
      // A failed sign-in is not the end: it is turned into local play, and both ways go on to
      // Login.
      notice.success ? Account().ProcessSignIn() : Account().ProcessLocalPlay();
      return Account().Login();
    case LoginStep::LoadData:
      if (!notice.success) return qvUtilManager::ShowCommonPopup(Popup::LoadFailed);
      Account().ProcessLoadData();
      // The loaded data is taken over first, and then Login is called again to carry on towards
      // the menu.
      return Account().Login();
    case LoginStep::Login: return Screen::ChangeTo(SceneName::kMain);
    case LoginStep::None: return;
  }
}

void qvSceneLogin::OnPopupAnswered(const ActionGame::NotifyPopupReturn& reply) {
  switch (reply.popupId) {
    case Popup::EnterName:
      if (reply.answer == PopupAnswer::Ok) SignInAs(reply.text);
      return;
    // Refusing here quits the game, while refusing the name popup above leaves the player where
    // they are.
    case Popup::LoginNotice: return reply.answer == PopupAnswer::Ok ? LogInOrAskForName() : Quit();
    case Popup::UpdateRequired: return OpenStorePage();
    // Entering this state is what requests the config, so a retry goes through the state; a
    // successful check then moves on to SplashState_Login.
    case Popup::RetryLoginCheck: return m_splash->ChangeState<SplashState_Check>();
    case Popup::ConfirmLogin: return reply.answer == PopupAnswer::Yes ? Account().Login() : Quit();
    default: return;
  }
}
