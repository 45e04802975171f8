#pragma once

#include "framework/core/ref_count.h"
#include "qv_code/qv_game/data/design_table.h"

/// An endless run is measured in pixels, and shown in metres.
inline constexpr float kDistanceUnitsPerMetre = 100;

/// How the stage in play came out. Its director fills this in, and the result screens show it. It is never saved.
class qvInfoResult : public Core::RefCount {
  PUMO_CLASS(qvInfoResult, Core::RefCount);

 public:
  /// For a new stage. `IsClear` stays until that one ends.
  void Reset() {
    const bool wasClear = IsClear;
    *this = qvInfoResult();
    IsClear = wasClear;
  }

  bool IsClear = false;

  // A kill-all stage.
  int SelectRewardItem = kNoKey;  ///< The item in the treasure box that was opened.
  float ClearSec = 0;
  int Stars = -1;
  int CollectBone = 0;  ///< Picked up on the way.
  int RewardBone = 0;   ///< Paid for the stars.

  // A defence stage or an endless run.
  float Distance = 0;
  int RewardItem = kNoKey;
  int RewardCount = -1;  ///< Of `RewardItem`, or the silver tokens that the run earned.
};
