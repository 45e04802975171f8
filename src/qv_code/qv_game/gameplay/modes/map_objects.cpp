#include "qv_code/qv_game/gameplay/modes/map_objects.h"

#include "action/runtime/world/action_map_unit.h"

std::span<const MapObject> GetMapObjects(const ActionMapUnit* unit) {
  if (!unit || !unit->spawnGroup) return {};
  return unit->spawnGroup->getObjects();
}

Math::float3 GetPosFromValue(const MapObject& object) {
  return GetBasePosition(object) + Math::float3(0, object.get("height").asFloat(), 0);
}

Math::float3 GetBasePosition(const MapObject& object) {
  return {object.get("x").asFloat(), object.get("y").asFloat(), 0};
}
