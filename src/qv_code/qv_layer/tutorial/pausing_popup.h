#pragma once

#include "qv_code/qv_game/managers/qv_game_feature_unit.h"
#include "qv_code/qv_layer/common/qv_ccb_layer_base.h"

/// A popup for which the game waits: showing it pauses, and hiding it resumes.
class PausingPopup : public qvCCBLayerPopupBase {
 public:
  void setVisible(bool visible) override {
    qvCCBLayerPopupBase::setVisible(visible);
    // The content checks build layouts without a game.
    if (qvGameFeatureUnit* game = qvGameFeatureUnit::Instance()) game->Pause(visible);
  }
};
