#pragma once

#include <array>

#include "qv_code/qv_layer/common/layer_with_user_bar.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/tab_button_group.h"
#include "qv_code/qv_layer/lobby/qv_lobby_list.h"

inline const LayoutFile kLobbyLayout{"ccb_data/lobby.ccbi"};

/// The screen before an endless run: the player's record, the day's entries, and the rankings under three tabs.
class qvCCBLayerLobby : public LayerWithUserBar {
 public:
  // The names that its layouts use.
  static constexpr const char* kTabSelector = "onTab";

  void DeclareBindings(Engine::Bindings& bind) override;
  void onNodeLoaded(Engine::Node* node, Engine::NodeLoader* loader) override;
  /// Consumes `NotifySocialFriend`.
  bool HandleMessage(const SmartPtr<Messaging::Message>& message) override;

  /// Shows the player's rank, and the list of the selected tab anew.
  void UpdateSocialFriend();

 private:
  enum Tab { kWorldTab, kTopTab, kFriendsTab, kTabCount };

  void onTab(Engine::Ref* sender);
  void onGameStart();
  void onBack();
  // There is no social network to sign in to, so the friends' list never comes into sight.
  void onSelectLogin() {}
  void onSelectLogout() {}
  void OnFBInvite() {}

  Engine::Label* m_bestDistance = nullptr;
  Engine::Label* m_entries = nullptr;
  Engine::Label* m_rank = nullptr;
  Engine::Node* m_signInArea = nullptr;
  Engine::MenuItemImage* m_inviteButton = nullptr;

  std::array<Engine::MenuItemImage*, kTabCount> m_tabButtons{};
  TabButtonGroup m_tabs;
  Engine::Node* m_friendArea = nullptr;
  Engine::Node* m_worldArea = nullptr;
  Engine::Node* m_topArea = nullptr;
  Engine::Node* m_emptyListNotice = nullptr;
  qvLobbyListTableView m_friends;
  qvLobbyUserListTableView m_worldRanking;
  qvLobbyTopUserListTableView m_topRanking;
};
