/*
 * Turns each answer of the platform's activity into one step of the game: a message to the scene,
 * a popup or a change of screen. The code alone picks the step. The payload is read just for a
 * loaded cloud copy, and the result and the message go unused.
 */
#include "qv_code/native_sdk_result.h"

#include "action/messages/system_messages.h"
#include "platform/host/desktop_activity.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_game/managers/qv_sound_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

using ActionGame::NotifyPlatform;

// Lifts the pause on sound before the scene hears that the advertisement is over.
void FinishRewardAd() {
  Sounds().setPause(false);
  ActionGame::NotifyADComplete notice;
  qvUtilManager::SendSceneMessage(notice);
}

void Announce(std::string_view action) {
  NotifyPlatform notice;
  notice.action = action;
  qvUtilManager::SendSceneMessage(notice);
}

// A copy that cannot be restored leaves the screen as it is and shows the same popup as a failed
// load.
void RestoreCloudCopy(const Util::String& json) {
  if (Account().RestoreFromJson(json)) {
    Screen::ChangeTo(SceneName::kLogin);
  } else {
    qvUtilManager::ShowCommonPopup(Popup::LoadFailed);
  }
}

}  // namespace

void NativeSDKResult(int code, int /*result*/, const Util::String& /*message*/, const Util::String& payload) {
  using Code = Host::ActivityCode;
  switch (static_cast<Code>(code)) {
    case Code::RewardAdWatched: return FinishRewardAd();
    case Code::RewardAdFailed: return qvUtilManager::ShowCommonPopup(Popup::AdFailed);
    // An interstitial that fails leads on to the stage just as one that was closed does, so the
    // player is not held up.
    case Code::InterstitialClosed:
    case Code::InterstitialFailed: return Screen::LoadAndChangeTo(SceneName::kInGame);
    case Code::SignedIn: return Announce(NotifyPlatform::kSignIn);
    case Code::CloudCopyFound: return Announce(NotifyPlatform::kLoadData);
    case Code::CloudSaved: return qvUtilManager::ShowCommonPopup(Popup::CloudSaved);
    case Code::CloudLoaded: return RestoreCloudCopy(payload);
    case Code::CloudFailed: return qvUtilManager::ShowCommonPopup(Popup::LoadFailed);
  }
}
