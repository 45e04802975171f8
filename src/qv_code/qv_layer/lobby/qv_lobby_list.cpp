/*
 * Fills the rows of the lobby's three rankings from lists in the player record. One row layout
 * serves them all: friends' rows and world rows each have their own timeline and their own set of
 * labels, and share the medals, the place and the picture. The table classes differ in the list
 * they read and in how they turn a row's index into a place.
 */
#include "qv_code/qv_layer/lobby/qv_lobby_list.h"

#include <algorithm>
#include <string>

#include "platform/engine/label.h"
#include "platform/host/environment.h"
#include "platform/ui/menu.h"
#include "qv_code/qv_game/managers/qv_game_info_manager.h"
#include "qv_code/qv_layer/common/qv_sprite.h"

namespace {

// By list.
constexpr const char* kFriendTimeline = "ani_friend";
constexpr const char* kWorldTimeline = "ani_world";
constexpr std::string_view kTimelines[] = {kFriendTimeline, kWorldTimeline};

const bool kRegistered = Engine::registerLoader<qvLobbyList>("qvCCBLayerLobbyListLoader", {.played = kTimelines});

/// The world ranking begins this many places above the player's own.
constexpr int kPlacesAbovePlayer = 25;

/// An id comes from outside, and must not be able to change the shape of an address or a file's name.
bool IsPlainId(std::string_view id) {
  // A slash, a dot or a question mark is not among these, so an id such as "a/b" is refused as a
  // whole, and so is an empty one.
  constexpr std::string_view kPlain = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
  return !id.empty() && id.find_first_not_of(kPlain) == std::string_view::npos;
}

}  // namespace

void qvLobbyList::DeclareBindings(Engine::Bindings& bind) {
  bind.Members("sprRank%d", m_medals);
  bind.Member("labelRank", m_place);
  bind.Member("sprPicture", m_picture);
  bind.Member("btnSendPotion", m_sendPotionButton);
  bind.Member("labelLevel", m_worldTexts.level);
  bind.Member("labelNickname", m_worldTexts.nickname);
  bind.Member("labelBestScore", m_worldTexts.distance);
  bind.Member("labelFBLevel", m_friendTexts.level);
  bind.Member("labelFBNickname", m_friendTexts.nickname);
  bind.Member("labelFBBestScore", m_friendTexts.distance);
  bind.Selector("onSendPotion", &qvLobbyList::onSendPotion);
}

void qvLobbyList::SetFriendInfo(const qvInfoFriend* entry, int place) {
  // Without an entry the row keeps what it showed before.
  if (!entry) return;
  PlayAnim(kFriendTimeline);
  ShowPicture(entry->FBId);
  m_friendTexts.Show(*entry, "%.1fm");
  ShowPlace(place);
  // The player can be in this list too, and gets no button to send a potion to themselves.
  m_sendPotionButton->setVisible(entry->FBId != PlayerRecord().SocialId);
  // An entry whose ActionDay is today's day of the year has its button greyed out until the day
  // changes.
  m_sendPotionButton->setEnabled(entry->ActionDay != PlayerRecord().DayOfYear);
}

void qvLobbyList::SetUserInfo(const qvInfoFriend* entry, int place) {
  if (!entry) return;
  PlayAnim(kWorldTimeline);
  m_worldTexts.Show(*entry, "%.2fm");
  ShowPlace(place);
  // The layout has the button and the picture for friends' rows, so a world row has to hide them.
  m_sendPotionButton->setVisible(false);
  m_picture->setVisible(false);
}

void qvLobbyList::Texts::Show(const qvInfoFriend& entry, const char* distanceFormat) const {
  level->setString(Util::String::FromInt(entry.FriendLevel));
  nickname->setString(entry.Nickname);
  // Dividing by a double keeps the fraction that the format prints.
  distance->setString(Util::String::StaticFormat(distanceFormat, entry.InfBestScore / double{kDistanceUnitsPerMetre}));
}

void qvLobbyList::ShowPlace(int place) {
  // Place 0 lights the first medal and place 2 the third. From place 3 on no medal matches, and
  // the label shows the number instead, beginning with "4".
  for (int medal = 0; medal < std::ssize(m_medals); ++medal) m_medals[medal]->setVisible(medal == place);
  m_place->setVisible(place >= std::ssize(m_medals));
  m_place->setString(Util::String::FromInt(place + 1));
}

void qvLobbyList::ShowPicture(const Util::String& socialId) {
  m_picture->setVisible(true);
  // The row may have been somebody else's.
  m_picture->clearPicture();
  const std::string host = Host::environmentSetting(kPictureHostSetting);
  const std::string& id = socialId.Str();
  // The row then stays without a picture, as it was cleared above.
  if (host.empty() || !IsPlainId(id)) return;
  // The id is part of the file's name too, so that each friend's picture has a file of its own:
  // the id ab1 gives pic_ab1.jpg.
  m_picture->initWithUrl(host + "/" + id + "/picture?width=256&height=256", "pic_" + id + ".jpg");
}

const qvInfoFriendList& qvLobbyListTableView::GetEntries() const { return *PlayerRecord().LobbyList; }

void qvLobbyListTableView::FillRow(qvLobbyList& row, int index) {
  row.SetFriendInfo(GetEntries().results[index], index);
}

const qvInfoFriendList& qvLobbyUserListTableView::GetEntries() const { return *PlayerRecord().UserList; }

void qvLobbyUserListTableView::FillRow(qvLobbyList& row, int index) {
  // The max keeps the first place from going below 0. A MyRank of 100 gives 75, so the first row
  // shows 76; a MyRank of 10 is raised to 25 and gives 0, so the first row shows the first medal.
  const int firstPlace = std::max(PlayerRecord().MyRank, kPlacesAbovePlayer) - kPlacesAbovePlayer;
  row.SetUserInfo(GetEntries().results[index], firstPlace + index);
}

const qvInfoFriendList& qvLobbyTopUserListTableView::GetEntries() const { return *PlayerRecord().TopUserList; }

void qvLobbyTopUserListTableView::FillRow(qvLobbyList& row, int index) {
  row.SetUserInfo(GetEntries().results[index], index);
}
