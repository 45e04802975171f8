/*
 * Registers the display's feature unit, which inherits its behaviour from FeatureUnit.
 */
#include "framework/game/graphics_feature_unit.h"

namespace GraphicsFeature {

PUMO_REGISTER(GraphicsFeatureUnit);

}  // namespace GraphicsFeature
