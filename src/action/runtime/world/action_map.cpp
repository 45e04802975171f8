/*
 * Derives a map's pixel size from its tiles: 100 by 20 tiles of 32 pixels give 3200 by 640.
 */
#include "action/runtime/world/action_map.h"

PUMO_REGISTER(ActionMap);

void ActionMap::SetSizeInTiles(Math::float2 tiles, Math::float2 tileSize) {
  m_sizeInTiles = tiles;
  m_tileSize = tileSize;
  m_size = {tiles.x * tileSize.x, tiles.y * tileSize.y};
}
