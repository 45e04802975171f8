/*
 * Lists the star reward steps of the design table and marks the ones the player has claimed. Once
 * the popup's layout is loaded, it places the table in its area; the table takes its length from
 * the design table, and FillRow works out the claimed state from the player record before the row
 * displays the step. Nothing is granted here. A matching UpdateLayer message reloads the list,
 * which brings the covers up to date.
 */
#include "qv_code/qv_layer/select/qv_collect_star.h"

#include "action/messages/menu_messages.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "qv_code/qv_game/data/star_table.h"
#include "qv_code/qv_game/managers/game_text.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/rules/rewards.h"
#include "qv_code/qv_layer/common/qv_common_icon.h"

namespace {

constexpr Engine::Size kRowSize{922, 131};

const bool kRowRegistered = Engine::registerLoader<qvCollectStar>("qvCCBLayerCollectStarLoader");
const bool kPopupRegistered = Engine::registerLoader<qvCCBLayerCollectStarPopup>("qvCCBLayerCollectStarPopupLoader");

}  // namespace

void qvCollectStar::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("labelTitle", m_title);
  bind.Member("labelDesc", m_description);
  bind.Member("labelStarCount", m_starCount);
  bind.Member("labelRewardCount", m_rewardCount);
  bind.Member("ccbRewardIcon", m_rewardIcon);
  bind.Member("sprCompleteCover", m_claimedCover);
}

void qvCollectStar::SetData(const qvDataStar* step) {
  m_title->setString(GameText(step->Title));
  m_description->setString(GameText(step->Desc));
  m_starCount->setString(Util::String::FromInt(step->TotalStar));
  m_rewardIcon->SetIconType(step->RewardType);
  m_rewardCount->setString(Util::String::FromInt(GetStarReward(*step).GetCount()));
  m_claimedCover->setVisible(step->isCollected);
}

qvCollectStarTableView::qvCollectStarTableView() : RowList(kCollectStarRowLayout, kRowSize) {}

int qvCollectStarTableView::numberOfCellsInTableView(Engine::TableView*) {
  return DesignTable<qvDataStarList>().Size();
}

void qvCollectStarTableView::FillRow(qvCollectStar& row, int index) {
  qvDataStar* step = DesignTable<qvDataStarList>().RowAt(index);
  // The record holds a single number, so steps count as claimed in table order: with 2 there, rows
  // 0 and 1 are covered and row 2 is not. The flag is written into the shared table row just
  // before SetData reads it, so it is as fresh as the last fill of that row.
  step->isCollected = index < PlayerRecord().LastCollectStarIndex;
  row.SetData(step);
}

void qvCCBLayerCollectStarPopup::DeclareBindings(Engine::Bindings& bind) {
  bind.Member("nodeCollectStar", m_listArea);
  bind.Member("labelCount", m_starCount);
  bind.Member("labelTitle", m_title);
  bind.Selector("onClose", &qvCCBLayerCollectStarPopup::onClose);
}

void qvCCBLayerCollectStarPopup::onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) {
  qvCCBLayerPopupBase::onNodeLoaded(node, loader);
  m_list.ShowIn(*m_listArea);
  m_title->setString(GameText(TextId::StarList));
  m_starCount->setString(Util::String::FromInt(PlayerRecord().Worlds->GetTotalStars()));
}

bool qvCCBLayerCollectStarPopup::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  const auto* update = message->As<ActionGame::UpdateLayer>();
  // The cast gives null for a message of another type, hence the test before the id is read.
  if (update && update->layerId == kLayerId) m_list.Reload();
  return false;
}
