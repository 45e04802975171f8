/*
 * Shows the achievements of the player record as rows in a popup, and pays out a reward when its
 * button is pressed. UpdateSlotInfo joins the player's progress with its row of the design table
 * and leaves the type in the button's tag. onReceiveReward reads that tag back, claims, tells the
 * scene what was gained and fills the same row again. The popup itself is hidden when closed, and
 * Refresh brings its list and count up to date.
 */
#include "qv_code/qv_layer/main/qv_achievement.h"

#include "action/messages/menu_messages.h"
#include "framework/io/fixed_file.h"
#include "framework/io/log.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/rewards.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/qv_common_icon.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/main/qv_ccb_layer_main.h"

namespace {

constexpr Engine::Size kRowSize{922, 131};
/// By `AchievementType`.
constexpr std::array<const char*, kAchievementTypeCount> kPictures{
    "stars", "kills", "equipment", "level", "challenges", "spins", "bones", "sales", "skills", "counters"};
const IO::FixedFile kTypePictures{IO::FixedFile::Picture, "icon_achievement/%s.png", {kPictures}};
const IO::FixedFile kOtherPicture{IO::FixedFile::Picture, "icon/achievement.png"};

const bool kRowRegistered = Engine::registerLoader<qvAchievement>("qvCCBLayerAchievementLoader");
const bool kPopupRegistered = Engine::registerLoader<qvCCBLayerAchievementPopup>("qvCCBLayerAchievementPopupLoader");

Util::String GetPicture(AchievementType type) {
  // As an unsigned number a negative type becomes a huge one, so this one comparison sends both
  // ends of the range to the other picture.
  const auto index = static_cast<size_t>(type);
  if (index >= kPictures.size()) return kOtherPicture.Name();
  return kTypePictures.Name(kPictures[index]);
}

}  // namespace

void qvAchievement::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("sprIcon", m_picture);
  bind.Member("labelTitle", m_title);
  bind.Member("labelDesc", m_description);
  bind.Members("sprLevelStar%d", m_stepStars);
  bind.Member("ccbRewardIcon", m_rewardIcon);
  bind.Member("labelRewardCount", m_rewardCount);
  bind.Member("nodeProgress", m_progressGroup);
  bind.Member(kProgressBar, m_progressBar);
  bind.Member("labelProgress", m_progressText);
  bind.Member("nodeReward", m_claimGroup);
  bind.Member("btnReward", m_claimButton);
  bind.Member("sprCompleteCover", m_completeCover);
  bind.Selector("onReceiveReward", &qvAchievement::onReceiveReward);
}

void qvAchievement::UpdateSlotInfo(AchievementType type) {
  qvInfoAchievement* progress = PlayerRecord().Achievements->Find(type);
  // The progress names the table row by its DataIndex. If either of the two is missing, the tile
  // is left as it was.
  const qvDataAchievement* row = progress ? DesignTable<qvDataAchievementList>().Find(progress->DataIndex) : nullptr;
  if (!row) return;
  // Gets the progress before anything is read from it, so that the stars, the reward and the state
  // below all show what it leaves there.
  CheckAchievementTarget(*progress, *row);

  m_picture->setPicture(GetPicture(row->CompleteType));
  m_title->setString(GameText(row->Name));
  m_description->setString(GameText(row->Desc));
  // The step in progress counts as well: a CurLevel of 0 lights one star, and a CurLevel of 2
  // lights three.
  for (int step = 0; Engine::Sprite * star : m_stepStars) star->setVisible(step++ <= progress->CurLevel);
  const Reward reward = GetAchievementReward(*progress, *row);
  m_rewardIcon->SetIconType(reward.kind);
  m_rewardCount->setString(Util::String::FromInt(reward.GetCount()));

  Util::String progressText;
  progress->GetProgressText(row, progressText);
  m_progressText->setString(progressText);
  // The bar is stretched from its own full width, so a rate of 0.5 draws half of it.
  m_progressBar->setScaleX(progress->GetProgressRate(row));
  // A row can be filled for another achievement while it scrolls, so the tag is set anew each
  // time. onReceiveReward has nothing else to tell it which one was pressed.
  m_claimButton->setTag(static_cast<int>(type));
  // ProgType has one value at a time, so at most one of these three groups is visible.
  m_progressGroup->setVisible(progress->ProgType == AchievementProgress::Running);
  m_claimGroup->setVisible(progress->ProgType == AchievementProgress::RewardWaiting);
  m_completeCover->setVisible(progress->ProgType == AchievementProgress::Finished);
}

void qvAchievement::onReceiveReward(Engine::Ref* button) {
  const int tag = TagOf(button);
  g_printf("qvAchievement::onReceiveReward %d\n", tag);
  const auto type = static_cast<AchievementType>(tag);
  // Comes back empty when nothing was claimed, and then neither the message is sent nor the row
  // changed.
  const std::optional<Reward> reward = ClaimAchievement(type);
  if (!reward) return;

  // The claim is saved with the grant, so that no file has the one without the other.
  ActionGame::NotifyReward notice;
  notice.assetType = reward->kind;
  notice.amount = reward->value;
  qvUtilManager::SendSceneMessage(notice);
  // The claim changed the progress in the player record, so the row is read from there again.
  UpdateSlotInfo(type);
}

qvAchievementTableView::qvAchievementTableView() : RowList(kAchievementRowLayout, kRowSize) {}

// FillRow takes a row's index as its AchievementType, so the count fits as long as the list has an
// entry for each type from 0 up, without gaps.
int qvAchievementTableView::numberOfCellsInTableView(Engine::TableView*) {
  return PlayerRecord().Achievements->AchievementList.Size();
}

void qvCCBLayerAchievementPopup::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("nodeAchievement", m_listArea);
  bind.Member("labelTitle", m_title);
  bind.Member("labelCount", m_count);
  bind.Selector("onClose", &qvCCBLayerAchievementPopup::onClose);
}

void qvCCBLayerAchievementPopup::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  m_title->setString(GameText(TextId::MenuAchievements));
  // The list is put in its place before Refresh reloads it.
  m_list.ShowIn(*m_listArea);
  Refresh();
}

void qvCCBLayerAchievementPopup::onClose(Engine::Ref*) {
  // Hides the popup and keeps it, in the state that InitLayer also gives it.
  setVisible(false);
  Screen::RefreshLayer(qvCCBLayerMain::kLayerId);
}

// List and count come from the same record and are renewed together, so that they agree.
void qvCCBLayerAchievementPopup::Refresh() {
  m_list.Reload();
  Util::String count;
  PlayerRecord().Achievements->GetCount(count);
  m_count->setString(count);
}
