/*
 * Answers a sign-in at once by sending the scene a notice to load data.
 */
#include "qv_code/qv_game/managers/win_platform.h"

#include "action/messages/system_messages.h"
#include "action/runtime/managers/util_manager.h"

void Windows::WinPlatform::PlatformSignIn() {
  ActionGame::NotifyPlatform notice;
  notice.action = ActionGame::NotifyPlatform::kLoadData;
  UtilManager::SendSceneMessage(notice);
}
