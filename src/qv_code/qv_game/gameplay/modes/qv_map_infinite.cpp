/*
 * Lays zones end to end along x and retires the oldest as the camera advances. The index in
 * m_zones is the zone number, so dropped zones and failed loads stay as null entries rather than
 * being erased. Update decides when to switch, and SwitchZones then moves the wall, clears the
 * space behind it, and replaces the zone.
 */
#include "qv_code/qv_game/gameplay/modes/qv_map_infinite.h"

#include <algorithm>

#include "action/messages/collision_messages.h"
#include "action/runtime/managers/level_manager.h"
#include "action/runtime/managers/physics_manager.h"
#include "action/runtime/world/action_world.h"
#include "framework/game/game_object_manager.h"
#include "framework/io/log.h"
#include "platform/engine/director.h"
#include "qv_code/qv_game/data/world_table.h"
#include "qv_code/qv_game/gameplay/modes/map_pieces.h"

namespace {

/// Pixels in front of the wall. The camera is far enough ahead that nobody sees a straggler arrive.
constexpr float kStragglerMargin = 100;

/// Nothing may be left without a floor. An enemy that fell could never be killed, and its zone never be cleared.
void EvacuateBehind(float wall) {
  BaseGameFeature::GameObjectManager& objects = *BaseGameFeature::GameObjectManager::Instance();
  objects.ForEachGameObject([&](Game::GameObject& object) {
    const Math::float3& position = object.GetState().position;
    // The radius is included because an actor centred just past the wall would still overlap it.
    if (position.x >= wall + PhysicsManager::kActorRadius) return;
    if (object.GetKind() == ObjectKind::Character) {
      ActionGame::SetPos move;
      // Raised by a radius as well as moved forward.
      move.pos = {wall + kStragglerMargin, position.y, position.z + PhysicsManager::kActorRadius};
      move.stopMove = true;
      object.SendMsg(move);
    } else if (object.GetKind() == ObjectKind::Item || object.GetKind() == ObjectKind::Obstacle) {
      objects.RemoveGameObject(&object);
    }
  });
}

}  // namespace

PUMO_REGISTER(qvMapInfinite);

void qvMapInfinite::LoadMap(const qvDataStage& stage) {
  std::copy_n(stage.MapList.begin(), std::min(stage.MapList.Size(), kLiveZones), m_paths.begin());
  m_oldestZone = 0;
  // Loads only what m_zones does not hold yet, so ClearMap has to come before a second LoadMap.
  LoadZonesThrough(kLiveZones - 1);
  if (const ActionMapUnit* first = GetTiledMap(0)) {
    m_sizeInTiles.y = static_cast<float>(first->tiledMap->getMapSize().rows);
  }
  WidenToZones(kLiveZones);
  MapPieces::AddBackground(stage.BGFile);
}

void qvMapInfinite::ClearMap() {
  for (int zone = m_oldestZone; zone < std::ssize(m_zones); ++zone) DropZone(zone);
  m_zones.clear();
  Super::ClearMap();
}

void qvMapInfinite::Update() {
  const ActionGameCamera* camera = ActionWorld::Camera();
  if (!camera || m_zones.empty()) return;
  // With zone 0 the oldest, the switch waits until the camera is one design width past the start
  // of zone 1.
  const float threshold = GetZoneStart(m_oldestZone + 1) + Engine::kDesignSize.width;
  if (camera->GetPos().x > threshold) {
    g_printf("It's targeting pos %f %f \n", camera->GetPos().x, threshold);
    SwitchZones();
  }
  for (int zone = m_oldestZone; zone < std::ssize(m_zones); ++zone) {
    if (m_zones[zone]) MapPieces::Scroll(*m_zones[zone], GetZoneCorner(zone));
  }
}

ActionMapUnit* qvMapInfinite::OpenZone(int zone) {
  LoadZonesThrough(zone);
  // The argument is a count, not an index: opening zone 4 needs the width of five zones.
  WidenToZones(zone + 1);
  return GetTiledMap(zone);
}

ActionMapUnit* qvMapInfinite::GetTiledMap(int zone) {
  return zone >= 0 && zone < std::ssize(m_zones) ? m_zones[zone].get() : nullptr;
}

void qvMapInfinite::LoadZonesThrough(int zone) {
  for (int next = static_cast<int>(m_zones.size()); next <= zone; ++next) {
    // Zone 4 reuses path 1, as 4 % 3 = 1.
    const Util::String& path = m_paths[next % kLiveZones];
    // A failed load is stored too, or later zones would get the wrong number and place.
    m_zones.push_back(MapPieces::Load(path, GetZoneCorner(next)));
    if (!m_zones.back()) g_error("qvMapInfinite::LoadMap - %s \n", path.AsCharPtr());
  }
}

void qvMapInfinite::WidenToZones(int count) {
  // The width never shrinks, so a zone opened far ahead stays inside the map when a later switch
  // asks for less.
  const float columns = std::max(m_sizeInTiles.x, static_cast<float>(kZoneColumns * count));
  SetSizeInTiles({columns, m_sizeInTiles.y}, MapPieces::kTileSize);
}

void qvMapInfinite::SwitchZones() {
  const float wall = GetZoneStart(m_oldestZone + 1);
  ActionWorld::Camera()->SetMinBlock(wall);
  PhysicsManager::Instance()->MoveEdgesTo(wall);
  // Has to run before the drop, while the old zone still holds up whoever stands there.
  EvacuateBehind(wall);

  DropZone(m_oldestZone);
  LoadZonesThrough(m_oldestZone + kLiveZones);
  WidenToZones(m_oldestZone + kLiveZones);
  // Comes last, since the steps above count from the zone being dropped.
  ++m_oldestZone;
}

void qvMapInfinite::DropZone(int zone) {
  if (!GetTiledMap(zone)) return;
  // The picture is reached through the unit, so it leaves the scene before the unit is destroyed.
  LevelManager::Instance()->RemoveChild(m_zones[zone]->tiledMap);
  m_zones[zone].reset();
}
