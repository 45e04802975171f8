#pragma once

#include "action/data/asset_type.h"
#include "qv_code/qv_game/data/design_table.h"

/// The trade of one token for one random item.
namespace TokenDraw {

enum class Outcome {
  Drawn,
  BagFull,
  NoToken,
  NothingToDraw,  ///< The kind is no token, or the tables hold no prize for it.
};

struct Result {
  Outcome outcome;
  int itemKey = kNoKey;
};

/// From 0 to 3, the best. A gold token reaches only the upper two.
int DrawTier(AssetType token);
/// Takes the token and gives an item that suits the player's level, or else changes nothing. The caller saves.
Result Draw(AssetType token);

}  // namespace TokenDraw
