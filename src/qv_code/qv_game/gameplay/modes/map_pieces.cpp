/*
 * Loads tile maps onto the stage together with their physics, shifts them with the camera, and
 * hangs a background picture behind them.
 */
#include "qv_code/qv_game/gameplay/modes/map_pieces.h"

#include "action/runtime/managers/level_manager.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/world/action_world.h"
#include "action/runtime/world/draw_order.h"
#include "framework/io/log.h"
#include "framework/io/uri.h"
#include "platform/engine/director.h"
#include "platform/engine/sprite.h"

namespace MapPieces {

std::unique_ptr<ActionMapUnit> Load(const Util::String& path, const Math::float3& corner) {
  Engine::TileMap* tiledMap = Engine::TileMap::create(IO::URI(path).GetHostAndLocalPath());
  if (!tiledMap) return nullptr;
  // With the anchor at the lower left, the position below means the map's corner and not its
  // centre.
  tiledMap->setAnchorPoint({0, 0});
  tiledMap->setPosition(corner.x, corner.y);
  LevelManager::Instance()->AddChild(tiledMap, DrawOrder::kMap);

  auto unit = std::make_unique<ActionMapUnit>(tiledMap);
  // A missing layer or group is reported, but the unit is still handed to the physics and
  // returned.
  if (!unit->platformLayer) g_error("%s has no layer \"%s\"", path.AsCharPtr(), ActionMapUnit::kPlatformLayer);
  if (!unit->spawnGroup) g_error("%s has no object group \"%s\"", path.AsCharPtr(), ActionMapUnit::kSpawnGroup);
  PhysicsManager::Instance()->CreatePhysicsMapUnit(unit.get(), {corner.x, corner.y});
  return unit;
}

void Scroll(ActionMapUnit& unit, const Math::float3& corner) {
  const ActionGameCamera* camera = ActionWorld::Camera();
  if (!camera) return;
  // Only the drawn map is moved here; the physics keeps the corner given to Load.
  const Math::float3 onScreen = camera->WorldToScreen(corner);
  unit.tiledMap->setPosition(onScreen.x, onScreen.y);
}

void AddBackground(const Util::String& path) {
  Engine::Sprite* background = Engine::Sprite::create(IO::URI(path).GetHostAndLocalPath());
  if (!background) return;
  // Anchored by its top left corner, the picture hangs from the screen's upper edge whatever its
  // height.
  background->setAnchorPoint({0, 1});
  background->setPosition(0, Engine::kDesignSize.height);
  LevelManager::Instance()->AddChild(background, DrawOrder::kBackground);
}

}  // namespace MapPieces
