#pragma once

#include <vector>

#include "action/runtime/world/physics_body.h"
#include "platform/engine/tile_map.h"

/// One loaded piece of a stage's map. The layer and the group belong to the tiled map, and either may be missing.
struct ActionMapUnit {
  static constexpr const char* kPlatformLayer = "layer_platform";
  static constexpr const char* kSpawnGroup = "object_spawn";
  // The properties of a tile. One without any is solid; of the others, only a slope, whose heights at its two edges
  // they give. The tile of an object may give its character's key in its type instead.
  static constexpr const char* kTileType = "type";
  static constexpr const char* kSlope = "slope";
  static constexpr const char* kSlopeLeft = "y_begin";
  static constexpr const char* kSlopeRight = "y_end";
  /// Pixels, in both directions, whatever a map's file says.
  static constexpr float kTileSize = 32;

  explicit ActionMapUnit(Engine::TileMap* map)
      : tiledMap(map),
        platformLayer(map ? map->getLayer(kPlatformLayer) : nullptr),
        spawnGroup(map ? map->getObjectGroup(kSpawnGroup) : nullptr) {}

  Engine::RefPtr<Engine::TileMap> tiledMap;
  Engine::TileLayer* platformLayer;
  Engine::ObjectGroup* spawnGroup;
  /// The platforms that the physics manager has built from its tiles.
  std::vector<PhysicsBody> bodies;
};
