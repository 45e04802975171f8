#pragma once

#include <array>

#include "qv_code/qv_game/player/qv_info_friend.h"
#include "qv_code/qv_layer/common/layout_file.h"
#include "qv_code/qv_layer/common/row_list.h"

inline const LayoutFile kRankRowLayout{"ccb_data/common_rank_list.ccbi"};

class qvSprite;
namespace Engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace Engine

/// One player in a list of the lobby, with their place and their longest run. Places count from 0.
class qvLobbyList : public qvCCBLayerBase {
 public:
  /// The environment variable that says where friends' pictures are, as in "https://pictures.example".
  /// Without it, none is ever fetched.
  static constexpr const char* kPictureHostSetting = "PUMO_PICTURE_HOST";

  void DeclareBindings(Engine::Bindings& bind) override;

  /// A friend has a picture, and a button to send a potion.
  void SetFriendInfo(const qvInfoFriend* entry, int place);
  void SetUserInfo(const qvInfoFriend* entry, int place);

 private:
  struct Texts {
    void Show(const qvInfoFriend& entry, const char* distanceFormat) const;

    Engine::Label* level = nullptr;
    Engine::Label* nickname = nullptr;
    Engine::Label* distance = nullptr;
  };

  void ShowPlace(int place);
  void ShowPicture(const Util::String& socialId);
  void onSendPotion() {}

  std::array<Engine::Sprite*, 3> m_medals{};
  Engine::Label* m_place = nullptr;
  qvSprite* m_picture = nullptr;
  Engine::MenuItemImage* m_sendPotionButton = nullptr;
  Texts m_worldTexts;
  Texts m_friendTexts;
};

using qvLobbyListTableViewCell = RowCell<qvLobbyList>;

/// What the lobby's three lists share: each shows one list of the player record.
class LobbyRows : public RowList<qvLobbyList> {
 public:
  LobbyRows() : RowList(kRankRowLayout, {745, 124}) {}
  int numberOfCellsInTableView(Engine::TableView*) override { return GetEntries().results.Size(); }
  bool IsEmpty() const { return GetEntries().results.IsEmpty(); }

 protected:
  virtual const qvInfoFriendList& GetEntries() const = 0;
};

/// The player's friends.
class qvLobbyListTableView : public LobbyRows {
  const qvInfoFriendList& GetEntries() const override;
  void FillRow(qvLobbyList& row, int index) override;
};

/// The part of the world ranking around the player.
class qvLobbyUserListTableView : public LobbyRows {
  const qvInfoFriendList& GetEntries() const override;
  void FillRow(qvLobbyList& row, int index) override;
};

/// The top of the world ranking.
class qvLobbyTopUserListTableView : public LobbyRows {
  const qvInfoFriendList& GetEntries() const override;
  void FillRow(qvLobbyList& row, int index) override;
};
