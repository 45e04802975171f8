/*
 * Names the stored fields of a player entry and of a list of entries. FriendLevel and ActionDay
 * are not among them, so a newly made entry has 0 and -1 there until other code fills them in.
 */
#include "qv_code/qv_game/player/qv_info_friend.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvInfoFriend);

void qvInfoFriend::DefineProperties(Property::PropertyData& table) {
  table.Add("Exp", &qvInfoFriend::Exp);
  table.Add("InfBestScore", &qvInfoFriend::InfBestScore);
  table.Add("FBId", &qvInfoFriend::FBId);
  table.Add("Nickname", &qvInfoFriend::Nickname);
}

PUMO_REGISTER_PERSISTENT(qvInfoFriendList);

void qvInfoFriendList::DefineProperties(Property::PropertyData& table) {
  table.Add("results", &qvInfoFriendList::results);
}
