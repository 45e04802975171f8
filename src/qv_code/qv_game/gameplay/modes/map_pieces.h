#pragma once

/// How both kinds of stage map get their pieces into the scene and the physics world.

#include <memory>

#include "action/runtime/world/action_map_unit.h"
#include "framework/math/float3.h"
#include "framework/util/string.h"

namespace MapPieces {

inline constexpr Math::float2 kTileSize(ActionMapUnit::kTileSize, ActionMapUnit::kTileSize);

/// Shows a tiled map with its bottom left corner there, and makes its platforms solid. Null when it cannot be read.
std::unique_ptr<ActionMapUnit> Load(const Util::String& path, const Math::float3& corner);
/// Puts a piece where the camera sees that corner.
void Scroll(ActionMapUnit& unit, const Math::float3& corner);
/// The background stays fixed on the screen.
void AddBackground(const Util::String& path);

}  // namespace MapPieces
