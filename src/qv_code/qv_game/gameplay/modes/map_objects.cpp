/*
 * Declares which names and keys a map's objects may carry, and reads characters' keys and
 * positions from such objects. One table lists the kinds of object, the other the rule for each
 * key of a kind. The functions keep no state of their own. The choice of a character's key has two
 * steps: one function decides which value supplies it, and the other fetches the number from
 * there.
 */
#include "qv_code/qv_game/gameplay/modes/map_objects.h"

#include "action/runtime/world/action_map_unit.h"
#include "platform/engine/declared.h"
#include "platform/engine/tile_map.h"
#include "platform/engine/tmx_reader.h"
#include "qv_code/qv_game/data/design_table.h"

namespace {

using namespace MapObjectName;
using namespace MapObjectKey;
using Engine::Tmx::kObjectKind;
// As an upper bound it leaves a rule open at the top: WholeNumber(0, kAny, ...) sets only the
// lower limit.
constexpr double kAny = Engine::Rule::kNoLimit;

// The names of objects that the directors know.
const Engine::Declared kKinds[] = {
    {kObjectKind, kPlayer.data(), "", Engine::Text("the hero; in the endless run, on the first map only")},
    {kObjectKind, kCompanion.data(), "", Engine::Text("the companion, who fights beside the hero")},
    {kObjectKind, kEnemy.data(), "", Engine::Text("a monster, there from the start")},
    {kObjectKind, kBoss.data(), "", Engine::Text("the boss, who comes when the enemies are beaten")},
    {kObjectKind, kMinion.data(), "", Engine::Text("a monster that comes with the boss")},
    {kObjectKind, kObstacle.data(), "", Engine::Text("a wall that nobody gets past while it stands")},
    {kObjectKind, kSpawnPoint.data(), "", Engine::Text("where a defence's wave or a group of an endless zone comes")},
    {kObjectKind, kZoneBoss.data(), "", Engine::Text("where the boss of an endless zone comes")},
    {kObjectKind, kTrigger.data(), "", Engine::Text("a rectangle whose command runs when the hero enters it")},
    {kObjectKind, kScriptSpawn.data(), "", Engine::Text("where the tutorial's script brings a monster")},
};

// What the directors read of each.
const Engine::Declared kKeys[] = {
    {kObjectKind, kPlayer.data(), kType, MapObjectRule::kHero},
    {kObjectKind, kPlayer.data(), kSpawnType, MapObjectRule::kHero},
    {kObjectKind, kCompanion.data(), kType, MapObjectRule::kCompanion},
    {kObjectKind, kCompanion.data(), kSpawnType, MapObjectRule::kCompanion},
    {kObjectKind, kEnemy.data(), kType, MapObjectRule::kMonster},
    {kObjectKind, kEnemy.data(), kSpawnType, MapObjectRule::kMonster},
    {kObjectKind, kBoss.data(), kType, MapObjectRule::kMonster},
    {kObjectKind, kBoss.data(), kSpawnType, MapObjectRule::kMonster},
    {kObjectKind, kMinion.data(), kType, MapObjectRule::kMonster},
    {kObjectKind, kMinion.data(), kSpawnType, MapObjectRule::kMonster},
    {kObjectKind, kObstacle.data(), kType, MapObjectRule::kObstacle},
    {kObjectKind, kObstacle.data(), kMapObjectId,
     Engine::WholeNumber(1, kAny, "the tutorial's lesson whose end removes it")},
    {kObjectKind, kSpawnPoint.data(), kType, Engine::WholeNumber(0, kAny, "an entry of an endless zone's spawn row")},
    {kObjectKind, kSpawnPoint.data(), kSpawnTag, Engine::Text("the tag by which a defence's spawn_pattern names it")},
    {kObjectKind, kSpawnPoint.data(), kFlipX, Engine::Flag()},
    {kObjectKind, kSpawnPoint.data(), kSpawnType, Engine::Unchecked("a defence only asks that it be there")},
    {kObjectKind, kSpawnPoint.data(), kRespawnTime, Engine::Unchecked("a defence only asks that it be there")},
    {kObjectKind, kSpawnPoint.data(), kTeam, Engine::Unchecked("a defence only asks that it be there")},
    {kObjectKind, kTrigger.data(), kWidth, Engine::Number(1, kAny, "pixels")},
    {kObjectKind, kTrigger.data(), kHeight, Engine::Number(1, kAny, "pixels")},
    {kObjectKind, kTrigger.data(), kCommand,
     Engine::Text("the tutorial's commands, separated by \";\", each of which the content check holds to its form")},
    {kObjectKind, kScriptSpawn.data(), kType, Engine::WholeNumber(0, kAny, "the id by which spawn_char names it")},
};

}  // namespace

// The span owns nothing, so it must not be kept longer than the unit's object group lives.
std::span<const MapObject> GetMapObjects(const ActionMapUnit* unit) {
  if (!unit || !unit->spawnGroup) return {};
  return unit->spawnGroup->getObjects();
}

namespace {

/// The properties of the object's tile, if it has one.
const Engine::ValueMap* TileOf(const MapObject& object, const Engine::TileMap& map) {
  // In the Tiled format a gid of 0 means no tile. The result can be null, so it has to be tested
  // before its first use.
  return map.getPropertiesForGid(object.get("gid").asInt());
}

// The text is tested as well as the number, because an empty value would otherwise be judged by
// whatever number it converts to.
bool NamesAKey(const Engine::Value& value) { return !value.asString().empty() && value.asInt() != kNoKey; }

}  // namespace

// The first value that names a key wins. An object with an empty type, on a tile of type 12 and
// with a "spawn_type" of 7, yields Tile, and so the key 12.
CharacterKeySource SourceOfCharacterKey(const MapObject& object, const Engine::TileMap& map) {
  if (NamesAKey(GetObjectType(object))) return CharacterKeySource::Own;
  const Engine::ValueMap* tile = TileOf(object, map);
  // The order of the tests matters: the tile may be null, and it may lack the property. In either
  // case the choice falls to "spawn_type".
  if (tile && tile->has(ActionMapUnit::kTileType) && NamesAKey(tile->get(ActionMapUnit::kTileType)))
    return CharacterKeySource::Tile;
  // The last resort is not tested, so an object without any valid key also ends up here. Callers
  // must expect a number that names no character.
  return CharacterKeySource::SpawnType;
}

// Repeats no test of its own, so the number always comes from the source that SourceOfCharacterKey
// reports.
int ChooseCharacterKey(const MapObject& object, const Engine::TileMap& map) {
  switch (SourceOfCharacterKey(object, map)) {
    case CharacterKeySource::Own: return GetObjectType(object).asInt();
    // The pointer needs no test here: Tile is reported only after the same lookup, with the same
    // object and map, has found a tile with this property.
    case CharacterKeySource::Tile: return TileOf(object, map)->get(ActionMapUnit::kTileType).asInt();
    case CharacterKeySource::SpawnType: break;
  }
  // Stands after the switch so that every path returns a value.
  return object.get(MapObjectKey::kSpawnType).asInt();
}

// Heights grow upwards, so the top edge is the base plus the height: an object at y 100 that is 40
// high gives 140. Without a height that counts, both functions give the same point.
Math::float3 GetPosFromValue(const MapObject& object) {
  return GetBasePosition(object) + Math::float3(0, object.get(MapObjectKey::kHeight).asFloat(), 0);
}

// The third coordinate is 0 because a map object has a place only in the plane of the stage.
Math::float3 GetBasePosition(const MapObject& object) {
  return {object.get("x").asFloat(), object.get("y").asFloat(), 0};
}
