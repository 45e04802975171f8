#pragma once

/// The named objects of a map's "object_spawn" group, from which the directors fill a stage.

#include <span>
#include <string_view>

#include "framework/math/float3.h"
#include "platform/engine/declared.h"
#include "platform/engine/value.h"

struct ActionMapUnit;
namespace Engine {
class TileMap;
}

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

/// The keys, beyond "name", "x", "y" and "height", that the directors read of an object: attributes or properties. What
/// each name of object may hold under each is declared in map_objects.cpp, and the map reader holds the maps to it.
namespace MapObjectKey {

inline constexpr const char* kType = "type";
inline constexpr const char* kWidth = "width";
inline constexpr const char* kHeight = "height";
inline constexpr const char* kSpawnType = "spawn_type";  ///< A character's key, when neither object nor tile gives one.
inline constexpr const char* kSpawnTag = "spawn_tag";
inline constexpr const char* kFlipX = "flip_x";
inline constexpr const char* kRespawnTime = "respawn_time";
inline constexpr const char* kTeam = "team";
inline constexpr const char* kCommand = "Command";
inline constexpr const char* kMapObjectId = "MapObjectId";
/// A defence's spawn point counts only with all of these.
inline constexpr const char* kWaveSpawnPoint[] = {kSpawnTag, kSpawnType, kRespawnTime, kTeam, kFlipX};

}  // namespace MapObjectKey

/// What the keys of objects name. The content check looks each up.
namespace MapObjectRule {

inline constexpr Engine::Rule kHero = Engine::Name("a hero: a row of char.xml that the player controls");
inline constexpr Engine::Rule kCompanion = Engine::Name("the companion: a row of char.xml that her controller drives");
inline constexpr Engine::Rule kMonster = Engine::Name("a monster: a row of char.xml that the AI controls");
inline constexpr Engine::Rule kObstacle = Engine::Name("an obstacle: an animation of the obstacles' rig");

}  // namespace MapObjectRule

/// In the file's order. None for a unit that is null or has no such group.
std::span<const MapObject> GetMapObjects(const ActionMapUnit* unit);

inline std::string_view GetObjectName(const MapObject& object) { return object.get("name").asString(); }
/// A character key, an obstacle's animation or an id, depending on the name.
inline const Engine::Value& GetObjectType(const MapObject& object) { return object.get(MapObjectKey::kType); }

/// Which value gives the key of the character that an object places: its own type, or else that of its tile, or else
/// its "spawn_type". One that is empty or names no key passes the choice on.
enum class CharacterKeySource { Own, Tile, SpawnType };
CharacterKeySource SourceOfCharacterKey(const MapObject& object, const Engine::TileMap& map);
/// The key from that value.
int ChooseCharacterKey(const MapObject& object, const Engine::TileMap& map);

/// Its top left corner, where most things are placed.
Math::float3 GetPosFromValue(const MapObject& object);
/// Its bottom left corner, which the endless run and the tutorial use for their own objects.
Math::float3 GetBasePosition(const MapObject& object);
