#pragma once

#include "action/runtime/world/action_feature_unit.h"

/// Gives the game its nine managers. While it is paused none of them runs, and no game object either: that is how the
/// pause button and the tutorial's overlays freeze a stage.
class qvGameFeatureUnit : public ActionFeatureUnit {
  PUMO_CLASS(qvGameFeatureUnit, ActionFeatureUnit);
  PUMO_SINGLETON(qvGameFeatureUnit);

 protected:
  void CreateManager() override;

 private:
  SmartPtr<Game::Manager> m_netManager;
  SmartPtr<Game::Manager> m_fileManager;
};

inline qvGameFeatureUnit& GameFeature() { return *qvGameFeatureUnit::Instance(); }
