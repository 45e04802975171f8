#pragma once

/// The named objects of a map's "object_spawn" group, from which the directors fill a stage.

#include <span>
#include <string_view>

#include "framework/math/float3.h"
#include "platform/engine/value.h"

struct ActionMapUnit;

using MapObject = Engine::ValueMap;

namespace MapObjectName {

inline constexpr std::string_view kPlayer = "player";
inline constexpr std::string_view kCompanion = "player_ai";
inline constexpr std::string_view kEnemy = "enemy";
inline constexpr std::string_view kBoss = "boss";
inline constexpr std::string_view kMinion = "boss_jako";  ///< Comes with the boss.
inline constexpr std::string_view kObstacle = "obstacle";
inline constexpr std::string_view kSpawnPoint = "spawn_point";  ///< Defence and endless.
inline constexpr std::string_view kZoneBoss = "spawn_boss";     ///< Endless.
inline constexpr std::string_view kTrigger = "trigger";         ///< Tutorial.
inline constexpr std::string_view kScriptSpawn = "spawn_pos";   ///< Tutorial.

}  // namespace MapObjectName

/// In the file's order. None for a unit that is null or has no such group.
std::span<const MapObject> GetMapObjects(const ActionMapUnit* unit);

inline std::string_view GetObjectName(const MapObject& object) { return object.get("name").asString(); }
/// A character key, an obstacle's animation or an id, depending on the name.
inline const Engine::Value& GetObjectType(const MapObject& object) { return object.get("type"); }

/// Its top left corner, where most things are placed.
Math::float3 GetPosFromValue(const MapObject& object);
/// Its bottom left corner, which the endless run and the tutorial use for their own objects.
Math::float3 GetBasePosition(const MapObject& object);
