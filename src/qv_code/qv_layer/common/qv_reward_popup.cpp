/*
 * Holds one owed reward from the moment it is shown until it is granted. SetReward stores it and
 * opens the popup; the OK button, leaving the scene, the move to the background and the next
 * SetReward all end in GrantOwedReward.
 */
#include "qv_code/qv_layer/common/qv_reward_popup.h"

#include <utility>

#include "action/messages/system_messages.h"
#include "platform/engine/label.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_net_manager.h"
#include "qv_code/qv_layer/common/qv_level_up_reward_icon.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvRewardPopup>("qvCCBLayerRewardPopupLoader");

}  // namespace

void qvRewardPopup::Show(Reward reward, Callback onGranted) {
  if (auto* popup = Screen::GetLayer<qvRewardPopup>(CONST_LAYER_POPUP_ITEM)) {
    popup->SetReward(reward.kind, reward.value, std::move(onGranted));
  }
}

void qvRewardPopup::ShowPendingPuzzle() {
  // Reading the piece also clears it in the record, so a second call finds kNoKey and shows
  // nothing.
  const int piece = std::exchange(PlayerRecord().RewardPuzzleIndex, kNoKey);
  if (piece != kNoKey) Show({AssetType::Puzzle, piece});
}

void qvRewardPopup::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelMsg", m_message);
  bind.Member("ccbIcon", m_icon);
  bind.Selector("onOk", &qvRewardPopup::onOk);
}

bool qvRewardPopup::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  // A game in the background may be ended without another word.
  const auto* notice = message->As<ActionGame::NotifySystemEvent>();
  if (notice && notice->event == ActionGame::SystemEvent::EnteredBackground) GrantOwedReward();
  // Not consumed, as the event may concern other layers too.
  return false;
}

void qvRewardPopup::SetReward(AssetType kind, int value, Callback onGranted) {
  // Must come before m_owed is overwritten, or the earlier reward would be lost.
  GrantOwedReward();
  m_owed = {{kind, value}, std::move(onGranted)};
  m_icon->SetReward(kind, value);
  m_message->setString(GameText(TextId::RewardMessage));
  ShowAndPlay();
}

void qvRewardPopup::onOk() {
  setVisible(false);
  GrantOwedReward();
}

void qvRewardPopup::GrantOwedReward() {
  // Emptied before anything is granted, so a callback that opens this popup again finds nothing
  // owed and cannot grant this reward twice.
  const std::optional<OwedReward> owed = std::exchange(m_owed, std::nullopt);
  if (!owed) return;
  GrantReward(owed->reward);
  Account().SyncAssets();
  if (owed->onGranted) owed->onGranted();
  Screen::RefreshAssets();
}
