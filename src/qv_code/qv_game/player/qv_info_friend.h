#pragma once

#include "qv_code/qv_game/player/qv_info_object.h"

/// Another player, in one of the lobby's lists.
class qvInfoFriend : public qvInfoObject {
  PUMO_CLASS(qvInfoFriend, qvInfoObject);

 public:
  static void DefineProperties(Property::PropertyData& table);

  /// The better score comes first, and then the higher level.
  static bool Compare(const qvInfoFriend* lhs, const qvInfoFriend* rhs) {
    return std::pair(lhs->InfBestScore, lhs->FriendLevel) > std::pair(rhs->InfBestScore, rhs->FriendLevel);
  }

  int Exp = 0;
  int InfBestScore = 0;
  Util::String FBId;  ///< The id on the social network, which also names the downloaded picture.
  Util::String Nickname;

  // Not stored.
  int FriendLevel = 0;
  int ActionDay = -1;  ///< The day of the year on which the entry's button was last used.
};

/// A list of other players, as an account service would send it.
class qvInfoFriendList : public Core::RefCount {
  PUMO_CLASS(qvInfoFriendList, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  Util::Array<SmartPtr<qvInfoFriend>> results;
};
