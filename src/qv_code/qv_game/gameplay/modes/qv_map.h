#pragma once

#include <memory>

#include "action/runtime/world/action_map.h"
#include "action/runtime/world/action_map_unit.h"

class qvDataStage;

/// The ground of every stage but the endless run: one tiled map in front of a fixed background.
class qvMap : public ActionMap {
  PUMO_CLASS(qvMap, ActionMap);

 public:
  using ActionMap::LoadMap;
  /// A map that cannot be read is reported, and leaves this one empty.
  void LoadMap(const qvDataStage& stage);
  /// Its picture stays in the scene, which may still be fading out.
  void ClearMap() override;
  void Update() override;

  /// The one piece, whatever the index.
  ActionMapUnit* GetTiledMap(int /*index*/) override { return m_unit.get(); }
  Math::float2 GetTileCoordForPosition(const Math::float3& position) const override;
  Math::float4 GetTileRectFromTileCoords(Math::float2 tile) const override;
  /// The top of the platform tile that holds the position's ground point, or (0, 0).
  Math::float2 FindFloor(const Math::float3& position) const override;

 private:
  std::unique_ptr<ActionMapUnit> m_unit;
};
