/*
 * Loads a stage's single tiled map, keeps it scrolled with the camera, and converts between world
 * positions and tiles. Rows count downwards from the top of the map while world y grows upwards,
 * so both conversions subtract from m_size.y.
 */
#include "qv_code/qv_game/gameplay/modes/qv_map.h"

#include <cmath>

#include "framework/io/log.h"
#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/gameplay/modes/map_pieces.h"

PUMO_REGISTER(qvMap);

void qvMap::LoadMap(const qvDataStage& stage) {
  const Util::String path = stage.MapList.IsEmpty() ? Util::String() : stage.MapList.Front();
  m_unit = MapPieces::Load(path, m_origin);
  if (!m_unit) {
    g_error("qvMap::LoadMap - cannot load \"%s\"", path.AsCharPtr());
    return;
  }
  const Engine::GridSize grid = m_unit->tiledMap->getMapSize();
  SetSizeInTiles({static_cast<float>(grid.columns), static_cast<float>(grid.rows)}, MapPieces::kTileSize);
  MapPieces::AddBackground(stage.BGFile);
}

void qvMap::ClearMap() {
  m_unit.reset();
  Super::ClearMap();
}

void qvMap::Update() {
  if (m_unit) MapPieces::Scroll(*m_unit, m_origin);
}

Math::float2 qvMap::GetTileCoordForPosition(const Math::float3& position) const {
  // Without a tile size the divisions below would be by zero.
  if (m_tileSize == Math::float2()) return {};
  // With tiles of 40 and a map 400 high, y + z = 90 gives 310 / 40, hence row 7, whose rectangle
  // runs from 120 down to 80.
  return {std::floor(position.x / m_tileSize.x), std::floor((m_size.y - (position.y + position.z)) / m_tileSize.y)};
}

Math::float4 qvMap::GetTileRectFromTileCoords(Math::float2 tile) const {
  const float left = tile.x * m_tileSize.x;
  const float top = m_size.y - tile.y * m_tileSize.y;
  return {left, top, left + m_tileSize.x, top - m_tileSize.y};
}

Math::float2 qvMap::FindFloor(const Math::float3& position) const {
  if (!m_unit || !m_unit->platformLayer) return {};
  // The search starts at the raised point y + z and goes down, but a platform counts only if its
  // tile spans y itself.
  for (Math::float2 tile = GetTileCoordForPosition(position); tile.y < m_sizeInTiles.y; ++tile.y) {
    if (m_unit->platformLayer->getTileGidAt(static_cast<int>(tile.x), static_cast<int>(tile.y)) == 0) continue;
    const float top = GetTileRectFromTileCoords(tile).y;
    if (position.y <= top && position.y >= top - m_tileSize.y) return {position.x, top};
  }
  return {};
}
