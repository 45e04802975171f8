#pragma once

/// Messages between the layers of a screen. They go to the current scene, which offers them to its layers in the order
/// of their ids until one consumes them.

#include "action/data/asset_type.h"
#include "framework/messaging/message.h"
#include "framework/util/string.h"

/// The keys of the popup table. The game names them.
enum class Popup : int;

enum class PopupAnswer : int {
  None = -1,
  Ok = 0,
  Yes = 1,
  No = 2,
};

namespace ActionGame {

/// The player has answered the common popup.
struct NotifyPopupReturn : Messaging::MessageOf<NotifyPopupReturn> {
  Popup popupId{-1};
  PopupAnswer answer = PopupAnswer::None;
  Util::String text;  ///< What stands in its edit box.
};

/// Asks for a reward to be shown.
struct NotifyReward : Messaging::MessageOf<NotifyReward> {
  AssetType assetType = AssetType::None;
  int amount = -1;
};

/// The player's currencies have changed.
struct UpdateAsset : Messaging::MessageOf<UpdateAsset> {};

/// Asks one layer to refresh what it shows.
struct UpdateLayer : Messaging::MessageOf<UpdateLayer> {
  int layerId = -1;
};

/// Shows or hides a layer.
struct ShowLayer : Messaging::MessageOf<ShowLayer> {
  bool show = false;
  int layerId = -1;
};

/// Selects a tab of the shop.
struct NotifyShopType : Messaging::MessageOf<NotifyShopType> {
  int tab = -1;
};

/// Asks the main menu to download and show a picture.
struct NotifyLoadingImg : Messaging::MessageOf<NotifyLoadingImg> {
  Util::String picId;
  Util::String url;
};

/// The list of friends has changed.
struct NotifySocialFriend : Messaging::MessageOf<NotifySocialFriend> {};

// A reserved kind, which nothing sends.
struct NotifyPostbox : Messaging::MessageOf<NotifyPostbox> {};

}  // namespace ActionGame
