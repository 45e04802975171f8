#pragma once

#include "framework/core/singleton.h"
#include "framework/game/feature_unit.h"

namespace GraphicsFeature {

/// The feature unit for the display. It runs before the game's own, and never pauses with it.
class GraphicsFeatureUnit : public Game::FeatureUnit {
  PUMO_CLASS(GraphicsFeatureUnit, Game::FeatureUnit);
  PUMO_SINGLETON(GraphicsFeatureUnit);

 public:
  virtual void OnConfigureDisplay() {}
};

}  // namespace GraphicsFeature
