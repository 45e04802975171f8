/*
 * Fills the stat screen with two lists that lie in the same area, one for each character, and
 * switches between them by tab. Loading needs the bound nodes, since both lists take their size
 * from the list area. Each list gets its rows once, from the player record. After that a tap only
 * changes which list is visible, while each row looks after its own stat. The balances are drawn
 * at loading and again whenever an asset message arrives.
 */
#include "qv_code/qv_layer/stat/qv_ccb_layer_stat.h"

#include "action/messages/menu_messages.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_game/managers/qv_util_manager.h"
#include "qv_code/qv_game/rules/gates.h"
#include "qv_code/qv_layer/common/button_tag.h"
#include "qv_code/qv_layer/common/screen.h"
#include "qv_code/qv_layer/stat/qv_stat_slot.h"

namespace {

constexpr int kHeroTab = 0;
constexpr int kCompanionTab = 1;
// Worlds count from zero, so 1 is the second world.
constexpr int kCompanionWorld = 1;

constexpr Engine::Size kRowSize{810, 158};
constexpr float kRowMargin = 2;
constexpr float kBalanceShift = 15;

// By tab.
constexpr const char* kHeroTimeline = "hero";
constexpr const char* kCompanionTimeline = "companion";
constexpr std::string_view kTimelines[] = {kHeroTimeline, kCompanionTimeline};

const bool kRegistered = Engine::registerLoader<qvCCBLayerStat>("CCBLayerStatLoader", {.played = kTimelines});

}  // namespace

void qvCCBLayerStat::DeclareBindings(Engine::Bindings& bind) {
  m_balances.DeclareBindings(bind);
  bind.Member("nodeList", m_listArea);
  bind.Member("btnPumo", m_heroTab);
  bind.Member("btnZizi", m_companionTab);
  bind.Member("btnZiziDisable", m_companionTabCover);
  bind.Selector("onClose", &qvCCBLayerStat::onBack);
  bind.Selector(kCharacterSelector, &qvCCBLayerStat::onChar);
}

void qvCCBLayerStat::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  const qvInfoStatList& stats = *PlayerRecord().Stats;
  m_heroList = AddList(stats.PumoList, kHeroStatRowLayout);
  m_companionList = AddList(stats.ZiziList, kCompanionStatRowLayout);

  m_tabs.Add(m_heroTab);
  m_tabs.Add(m_companionTab);
  // Needs both lists and both tab buttons, so it comes after they are made and added.
  ShowTab(kHeroTab);
  m_hasCompanion = IsWorldOpen(kCompanionWorld);
  // The cover lies on the companion's tab for as long as the second world is closed.
  m_companionTabCover->setVisible(!m_hasCompanion);

  m_balances.MoveLeft(kBalanceShift);
  UpdateAsset();
}

Engine::ListView* qvCCBLayerStat::AddList(const qvInfoStatList::Tracks& stats, const LayoutFile& rowFile) {
  Engine::ListView* list = Engine::ListView::create(m_listArea->getContentSize());
  list->setItemsMargin(kRowMargin);
  for (const auto& [type, stat] : stats) {
    qvStatSlot* row = qvUtilManager::MakeLayer<qvStatSlot>(rowFile.Path(), this);
    // A row whose layout gives no layer is left out, and the rest of the list is still built.
    if (!row) continue;
    row->SetInfo(stat);
    row->setName(Util::String::StaticFormat("stat%d", stat->DataIndex));
    row->setContentSize(kRowSize);
    list->pushBackItem(row);
  }
  m_listArea->addChild(list);
  return list;
}

bool qvCCBLayerStat::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  if (!message->Is<ActionGame::UpdateAsset>()) return false;
  UpdateAsset();
  return true;
}

// Both lists stay alive, and only their visibility changes, so a list is not rebuilt when the
// player returns to it.
void qvCCBLayerStat::ShowTab(int tab) {
  m_tabs.Select(tab);
  m_heroList->setVisible(tab == kHeroTab);
  m_companionList->setVisible(tab != kHeroTab);
  PlayAnim(tab == kHeroTab ? kHeroTimeline : kCompanionTimeline);
}

void qvCCBLayerStat::onBack() { Screen::ChangeTo(SceneName::kMain); }

// The buttons' tags have to match the tab numbers. Without the companion, tag 1 opens the popup
// and leaves the selection alone. A tap on the tab already selected does nothing, so its timeline
// doesn't start again.
void qvCCBLayerStat::onChar(Engine::Ref* sender) {
  const int tab = TagOf(sender);
  if (tab == kCompanionTab && !m_hasCompanion) return qvUtilManager::ShowCommonPopup(Popup::ClearFirstWorld);
  if (tab != m_tabs.GetSelected()) ShowTab(tab);
}
