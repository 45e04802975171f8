/*
 * Shows the player's record and entries before an endless run, with one ranking list at a time. A
 * tap on a tab and a NotifySocialFriend message both end in UpdateSocialFriend, which reads the
 * selected tab and the player record and sets what is visible. Starting a run goes through two
 * checks before the scene changes.
 */
#include "qv_code/qv_layer/lobby/qv_ccb_layer_lobby.h"

#include "action/messages/menu_messages.h"
#include "platform/engine/label.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_layer/common/daily_entry.h"
#include "qv_code/qv_layer/common/qv_user_info.h"
#include "qv_code/qv_layer/common/screen.h"

namespace {

const bool kRegistered = Engine::registerLoader<qvCCBLayerLobby>("CCBLayerLobbyLoader");

Util::String RankText(int rank) {
  switch (rank) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return Util::String::StaticFormat("%dth", rank);
  }
}

/// True when rows have come into sight.
bool ShowList(LobbyRows& list, bool shown) {
  list.GetView()->setVisible(shown);
  // A hidden list is not reloaded. It catches up when its tab is chosen.
  if (shown) list.Reload();
  return shown && !list.IsEmpty();
}

}  // namespace

void qvCCBLayerLobby::DeclareBindings(Engine::Bindings& bind) {
  LayerWithUserBar::DeclareBindings(bind);
  bind.Member("labelBestScore", m_bestDistance);
  bind.Member("LabelStamina", m_entries);
  bind.Member("labelRank", m_rank);
  bind.Member("nodeTableFriend", m_friendArea);
  bind.Member("nodeTableRank", m_worldArea);
  bind.Member("nodeTableTop", m_topArea);
  bind.Member("nodeEmptyList", m_emptyListNotice);
  bind.Member("NodeFBLogin", m_signInArea);
  bind.Member("btnInvite", m_inviteButton);
  bind.Member("btnWorld", m_tabButtons[kWorldTab]);
  bind.Member("btnTop", m_tabButtons[kTopTab]);
  bind.Member("btnFriend", m_tabButtons[kFriendsTab]);

  bind.Selector("onGameStart", &qvCCBLayerLobby::onGameStart);
  bind.Selector("onBack", &qvCCBLayerLobby::onBack);
  bind.Selector(kTabSelector, &qvCCBLayerLobby::onTab);
  bind.Selector("OnSelectFBLogin", &qvCCBLayerLobby::onSelectLogin);
  bind.Selector("OnSelectFBLogout", &qvCCBLayerLobby::onSelectLogout);
  bind.Selector("OnFBInvite", &qvCCBLayerLobby::OnFBInvite);
}

void qvCCBLayerLobby::onNodeLoaded(Engine::Node*, Engine::NodeLoader*) {
  m_userBar->HideHealthAndLevel();
  m_tabs.AddAll(m_tabButtons);
  // UpdateSocialFriend below asks for the selected tab, so one must be selected before it runs.
  m_tabs.Select(kWorldTab);

  const qvInfoUser& player = PlayerRecord();
  // Stands until the record has a rank; UpdateSocialFriend leaves it alone while MyRank is
  // kNoRank.
  m_rank->setString("?th");
  m_bestDistance->setString(Util::String::StaticFormat("%.2fm", player.InfBestScore / double{kDistanceUnitsPerMetre}));
  m_entries->setString(Util::String::StaticFormat("%d/%d", player.InfStamina, kDailyEntries));
  m_inviteButton->setVisible(false);

  // The lists get their places before UpdateSocialFriend, which shows, hides and reloads their
  // views.
  m_friends.ShowIn(*m_friendArea);
  m_worldRanking.ShowIn(*m_worldArea);
  m_topRanking.ShowIn(*m_topArea);
  UpdateSocialFriend();
}

bool qvCCBLayerLobby::HandleMessage(const SmartPtr<Messaging::Message>& message) {
  // Anything else goes to the base class, and its answer is passed on.
  if (!message->Is<ActionGame::NotifySocialFriend>()) return LayerWithUserBar::HandleMessage(message);
  UpdateSocialFriend();
  return true;
}

void qvCCBLayerLobby::UpdateSocialFriend() {
  if (PlayerRecord().MyRank != qvInfoUser::kNoRank) m_rank->setString(RankText(PlayerRecord().MyRank));

  const int tab = m_tabs.GetSelected();
  // On the friends' tab these two are left as they are. They are hidden by then, because the first
  // call, from onNodeLoaded, runs with the world tab.
  if (tab != kFriendsTab) {
    m_signInArea->setVisible(false);
    ShowList(m_friends, false);
  }
  const bool showsWorld = ShowList(m_worldRanking, tab == kWorldTab);
  const bool showsTop = ShowList(m_topRanking, tab == kTopTab);
  // A list that is hidden counts as not shown, so the notice appears when the chosen ranking is
  // empty, and also on the friends' tab, where both are hidden.
  m_emptyListNotice->setVisible(!showsWorld && !showsTop);
}

void qvCCBLayerLobby::onTab(Engine::Ref* sender) {
  // The button's tag is taken as the number of its tab.
  if (const auto* button = dynamic_cast<Engine::Node*>(sender)) m_tabs.Select(button->getTag());
  UpdateSocialFriend();
}

void qvCCBLayerLobby::onGameStart() {
  // A potion has to be in stock, though the run leaves it there.
  if (PlayerRecord().TotalPotion < 1) return qvUtilManager::ShowCommonPopup(Popup::NoPotion);
  // Comes after the potion check, so that a start refused for want of a potion spends no entry.
  // The scene changes only when the entry was spent.
  if (TrySpendDailyEntry(kEndlessStage)) Screen::ChangeTo(SceneName::kInGame);
}

void qvCCBLayerLobby::onBack() { Screen::ChangeTo(SceneName::kMain); }
