/*
 * Turns a tiled map into a walkable floor and a list of placed objects, each with the place in the
 * source file where a mistake should be reported. `Load` reads the map with the game's own reader,
 * refuses a wrong grid, and then lets `ReadFloor` and `ReadObject` fill the two members. It hands
 * out a map only when both are non-empty, and `FloorAt` relies on that. A floor with a gap or a
 * step counts as no floor at all.
 */
#include "pack/checks/stage_map.h"

#include "action/runtime/world/action_map_unit.h"
#include "pack/checks/content_view.h"
#include "platform/host/log.h"
#include "qv_code/qv_game/gameplay/modes/map_objects.h"

namespace Pack {
namespace {

constexpr int kTileSize = 32;
constexpr int kRows = 20;
/// A map is at least as wide as the screen.
constexpr int kFewestColumns = 36;
// Bounds the width at 4096 * 32 = 131072 px, which a float still holds exactly.
constexpr int kMostColumns = 4096;

// A missing property and an empty one give the same answer, an empty string.
std::string ValueOf(const StageMap::Properties& properties, std::string_view name) {
  const auto found = properties.find(name);
  return found == properties.end() ? std::string() : found->second;
}

}  // namespace

std::string StageMap::Object::Get(std::string_view key) const { return ValueOf(properties, key); }

// A key that the object does not write has no line, so the object's own place stands in.
Place StageMap::Object::PlaceOf(std::string_view key) const {
  const auto line = keyLines.find(key);
  return line == keyLines.end() ? place : Place{place.file, line->second};
}

std::optional<StageMap> StageMap::Load(const ContentView& content, const std::string& path) {
  // What the reader logs, the check of the game's readers reports.
  Engine::Tmx::MapLines lines;
  const Host::LogSink usualSink = Host::setLogSink([](Host::LogPriority, std::string_view, std::string_view) {});
  const ActionMapUnit unit(Engine::Tmx::readMap(path, &lines));
  // Restored before the first return, or a map that fails to load would leave the log silent for
  // everything after it.
  Host::setLogSink(usualSink);
  if (!unit.tiledMap) return std::nullopt;
  const Engine::TileMap& tiled = *unit.tiledMap;

  StageMap map(content);
  // Reports name the source that people edit rather than the copy that was read.
  const std::filesystem::path file = *content.SourceOfCopy(path);
  map.m_place = {file, lines.map};
  const Engine::GridSize size = tiled.getMapSize();
  const bool hasGrid = tiled.getTileSize().width == kTileSize && tiled.getTileSize().height == kTileSize &&
                       size.rows == kRows && size.columns >= kFewestColumns && size.columns <= kMostColumns;
  // The floor arithmetic below takes this tile size for granted, so a wrong grid ends the load.
  if (!content.At(map.m_place).Require(hasGrid, "a map has 20 rows and at least 36 columns of 32 px"))
    return std::nullopt;

  if (const Engine::TileLayer* layer = unit.platformLayer) {
    const Place place{file, lines.layers.at(ActionMapUnit::kPlatformLayer)};
    // The physics alone stands on these tiles; drawn, they would show as a band of marker tiles along the walkway.
    content.At(place).Require(!layer->isVisible(), "must be hidden with visible=\"0\"");
    map.ReadFloor(tiled, *layer, place);
  }
  // Objects and their lines are matched by position alone, so both must keep the order of the
  // group in the file.
  const std::span<const MapObject> objects = GetMapObjects(&unit);
  for (size_t index = 0; index < objects.size(); ++index)
    map.ReadObject(tiled, objects[index], lines.groups.at(ActionMapUnit::kSpawnGroup).at(index));

  const Spot atMap = content.At(map.m_place);
  // The second requirement is only tested when the first holds, so a map that lacks both gets one
  // report here.
  const bool isWhole =
      atMap.Require(!map.m_floor.empty(), "needs a sound layer " + Quoted(ActionMapUnit::kPlatformLayer)) &&
      atMap.Require(!map.m_objects.empty(), "needs objects in the group " + Quoted(ActionMapUnit::kSpawnGroup));
  return isWhole ? std::optional(std::move(map)) : std::nullopt;
}

float StageMap::GetWidth() const { return static_cast<float>(GetColumns() * kTileSize); }

float StageMap::FloorAt(float x) const {
  // Positions outside the map take the nearest column: with 36 columns the width is 1152, so x =
  // 1152 becomes 1151 and lands in column 35, and a negative x in column 0. A slope counts with
  // its higher end over its whole width.
  const Surface& surface = m_floor[static_cast<size_t>(std::clamp(x, 0.0f, GetWidth() - 1)) / kTileSize];
  return std::max(surface.left, surface.right);
}

// The pointers lead into the map's own list, so they must not outlive it. No match gives an empty
// list.
std::vector<const StageMap::Object*> StageMap::FindAll(std::string_view name) const {
  std::vector<const Object*> found;
  for (const Object& object : m_objects) {
    if (object.name == name) found.push_back(&object);
  }
  return found;
}

void StageMap::ReadFloor(const Engine::TileMap& tiled, const Engine::TileLayer& layer, const Place& place) {
  const Engine::GridSize size = layer.getLayerSize();
  // Collected apart and moved into `m_floor` only at the end, so that a floor broken halfway
  // leaves the member empty, which `Load` tests.
  std::vector<Surface> floor;
  for (int column = 0; column < size.columns; ++column) {
    // The topmost tile counts, so a ceiling shows as a step.
    std::optional<Surface> top;
    for (int row = 0; row < size.rows && !top; ++row) {
      // Rows count from the top but heights from the bottom: of 20 rows, row 19 has base 0 and row
      // 17 has base 64, so a solid tile there is stood on at 96.
      const auto base = static_cast<float>((size.rows - 1 - row) * kTileSize);
      if (const auto tile = SurfaceOf(tiled, layer.getTileGidAt(column, row), place))
        top = {base + tile->left, base + tile->right};
    }
    // Neighbours must meet exactly. After a solid tile in row 18, at height 64, a slope from 0 to
    // 32 in row 17 runs from 64 to 96 and joins; a solid tile in row 17 starts at 96 and does not.
    const bool joins = top && (floor.empty() || floor.back().right == top->left);
    if (!joins) {
      m_content->At(place).Require(false, "nobody gets past the pit or step in column " + std::to_string(column));
      return;
    }
    floor.push_back(*top);
  }
  m_floor = std::move(floor);
}

/// As the physics builds the tile's body: one without properties is solid, and of the others only a slope stands.
std::optional<StageMap::Surface> StageMap::SurfaceOf(const Engine::TileMap& tiled, int gid, const Place& place) const {
  // Gid 0 is an empty cell. Each empty result sends `ReadFloor` on to the next tile down the
  // column.
  if (gid == 0) return std::nullopt;
  const Engine::ValueMap* tile = tiled.getPropertiesForGid(gid);
  if (!tile || tile->empty()) return Surface{kTileSize, kTileSize};
  if (tile->get(ActionMapUnit::kTileType).asString() != ActionMapUnit::kSlope) return std::nullopt;
  const Surface slope{tile->get(ActionMapUnit::kSlopeLeft).asFloat(), tile->get(ActionMapUnit::kSlopeRight).asFloat()};
  // A flat slope is reported but still returned, so the floor is followed to its end.
  m_content->At(place).Require(slope.left != 0 || slope.right != 0, "a slope needs a y_begin or a y_end");
  return slope;
}

void StageMap::ReadObject(const Engine::TileMap& tiled, const Engine::ValueMap& values,
                          const Engine::Tmx::MapLines::Object& lines) {
  using namespace MapObjectKey;
  Object object{.place = {m_place.file, lines.line},
                .name = std::string(GetObjectName(values)),
                .x = GetBasePosition(values).x,
                .bottom = GetBasePosition(values).y,
                .height = values.get(kHeight).asFloat(),
                .keyLines = lines.keys};
  // Only keys with a recorded line are copied, so `Get` and `PlaceOf` know the same keys.
  for (const auto& [key, line] : lines.keys) object.properties.emplace(key, values.get(key).asString());
  // The game's own choice of the value, which the report names.
  switch (SourceOfCharacterKey(values, tiled)) {
    case CharacterKeySource::Own:
      object.type = GetObjectType(values).asString();
      object.typePlace = object.PlaceOf(kType);
      break;
    case CharacterKeySource::Tile:
      // The tile's properties are read without a null test because this source is chosen only when
      // the type comes from the tile. No key of the object holds the type then, so the object's
      // own place is reported.
      object.type = tiled.getPropertiesForGid(values.get("gid").asInt())->get(ActionMapUnit::kTileType).asString();
      object.typePlace = object.place;
      break;
    case CharacterKeySource::SpawnType:
      object.type = object.Get(kSpawnType);
      object.typePlace = object.PlaceOf(kSpawnType);
      break;
  }
  m_objects.push_back(std::move(object));
}

}  // namespace Pack
